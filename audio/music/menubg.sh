# The menus, in a wide hall.
score 0 0
music 32 -22 treble 2 reverb 62 45 100 100 20 -2
