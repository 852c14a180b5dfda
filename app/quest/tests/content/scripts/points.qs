# The same widgets reached by object, on any screen: an object's centre, a place at fractions of
# an interface rect, and gestures after `try` that are skipped when their object is gone.
try tap @Nowhere
try drag @Nowhere @Crate 0.2
tap @Crate
expect active CrateTapped true
tap @Canvas/Play
expect active PlayPressed true
tap @Canvas/Sound
expect active SoundOn true
expect pixel @Canvas/Sound 30C030
# From the slider's left end to three quarters of its track.
drag @Canvas/Volume:0,0.5 @Canvas/Volume:0.75,0.5 0.5
expect active VolumeMoved true
expect pixel @Canvas/Volume:0.6,0.5 E0A020
expect pixel @Canvas/Volume:0.85,0.5 505050
quit
