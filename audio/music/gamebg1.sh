# The second battle tune.
score 0 0
music 36 -21 treble 2 reverb 40 50 80 100 15 -5
