# The countdown: a pip for each of the three numbers, 0.8 s apart, the last an octave higher.
pip() {
    hold   "$1" 0.2    0 "triangle $2" fade h 0 0.2 0.1
    strike "$1" "$3"  -5 "square $2" lowpass 3000
}
pip 0   E5 0.3
pip 0.8 E5 0.3
pip 1.6 E6 0.7
effect 2.4 -17 reverb 30
