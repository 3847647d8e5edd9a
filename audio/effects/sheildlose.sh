# The shield breaks: glass shatters and the field runs down.
strike 0    0.2  -4 whitenoise highpass 3000 lowpass 11000
strike 0    0.7   0 "square 990/110" tremolo 26 70 lowpass 2800
strike 0    0.3  -4 "sine 170/60"
strike 0.02 0.3  -9 "sine 3730"
strike 0.07 0.3 -10 "sine 2790"
strike 0.13 0.3 -12 "sine 4310"
strike 0.2  0.3 -14 "sine 2230"
effect 0.8 -17 reverb 35
