# The bomb: a crack of lightning, the blast, and thunder that rolls for as long as the flash.
strike 0     0.14  -2 whitenoise highpass 1500 lowpass 9000
strike 0     0.45  -8 "sawtooth 3200/90" tremolo 55 80 lowpass 6000
strike 0.07  1.4   -1 "sine 130/32" overdrive 20
strike 0.07  1.2    0 pinknoise lowpass 2400
strike 0.25  0.7  -11 whitenoise bandpass 3200 1q tremolo 23 100 tremolo 37 80
hold   0.2   2.0   -2 pinknoise highpass 70 lowpass 700 tremolo 7 55 fade t 0.15 2 1.8
effect 2.3 -17 reverb 55 60 100
