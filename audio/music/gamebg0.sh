# The battle, kept dry so that the beat stays sharp.
score 0 0
music 40 -21 treble 2 reverb 40 50 80 100 15 -5
