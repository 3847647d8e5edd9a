# An enemy bursts. It is heard many times a second, so it is short, dull and quiet.
strike 0     0.05  -8 whitenoise bandpass 2200 0.7q
strike 0     0.25  -3 "sine 190/45" overdrive 18
strike 0     0.3    0 pinknoise lowpass 1800
strike 0.03  0.5   -2 pinknoise lowpass 520 tremolo 27 50
effect 0.5 -23
