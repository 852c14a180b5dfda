# Scripted taps and drags reach 2D colliders and interface widgets through the event system.
# The camera shows 10 units over 1920 px: the crate's collider is 192 px square at (252, 384).
tap 100 100
expect active CrateTapped false
tap 252 384
expect active CrateTapped true
# The interface is hit first: the image over the other collider keeps the tap from it.
tap 828 384
expect active CoveredTapped false
tap 540 1700
expect active PlayPressed true
tap 540 1500
expect active SoundOn true
expect pixel 540 1500 30C030
tap 540 1500
expect active SoundOn false
# The slider's track spans x 140..940: a drag to 740 fills three quarters of it.
drag 150 1250 740 1250 0.5
expect active VolumeMoved true
expect pixel 600 1250 E0A020
expect pixel 800 1250 505050
# The list shows the top of its content and a tap does not move it; an upward drag past the
# end stops at the bottom item.
tap 540 700
expect active ListScrolled false
expect pixel 540 700 C03030
drag 540 600 540 1400 0.5
expect active ListScrolled true
expect pixel 540 700 3030C0
expect pixel 540 840 3030C0
quit
