# The boss, a little louder than the battle before it.
score 0 0
music 40 -20 treble 2 reverb 48 50 100 100 15 -5
