# A star is collected: two drops of crystal. They come in showers, so this is the quietest of all.
strike 0     0.09  -3 "sine 1976"
strike 0.045 0.22   0 "sine 2637"
strike 0.045 0.1  -16 "sine 5290"
effect 0.28 -25 reverb 25 50 30
