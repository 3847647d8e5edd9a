# A level opens: the bolt slides back and a chime answers.
strike 0    0.05 -3 whitenoise bandpass 1800 2q
strike 0    0.06 -6 "triangle 320/180"
strike 0.09 0.07  0 whitenoise bandpass 1100 2q
strike 0.09 0.14 -2 "triangle 220/90"
score  0.18 0
effect 1.5 -17 reverb 55
