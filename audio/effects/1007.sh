# Strengthening: two blows on the anvil, the second higher, and a breath of sparks.
blow() {
    strike "$1" 0.04 -3 whitenoise bandpass 3500 0.7q
    strike "$1" 0.14 -3 "sine 240/90"
    # A struck bar rings at these multiples of its pitch.
    strike "$1" "$3"  0 "sine $2"
    strike "$1" 0.45 -4 "sine $(calculate "$2 * 2.76")"
    strike "$1" 0.25 -9 "sine $(calculate "$2 * 5.4")"
}
blow 0    587 0.4
blow 0.22 880 0.9
strike 0.26 0.7 -15 whitenoise highpass 6000 tremolo 31 90
effect 1.15 -17 reverb 45
