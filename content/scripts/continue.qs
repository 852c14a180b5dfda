# Quitting in the middle: the game starts again in the room it left, with the inventory it had,
# and goes on from there.
expect scene Preloader
wait 1
expect scene MainMenu
tap 540 480
wait 2.5
expect scene Hall
# Take the candle and the matches, light the candle, take the brass key and open the door.
tap 713 883
wait 2
tap 194 422
wait 2
drag 975 1110 975 1290 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
tap 310 845
wait 0.5
tap 310 845
wait 2
expect pref ITEMS_KeyBrass 1
tap 975 1290
tap 674 1344
expect pref CHECKPOINT_HallDoorOpen 1
wait 1
tap 674 1344
wait 2.6
expect scene Cellar
tap 194 672
wait 2
expect pref ITEMS_Coin 1
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect active PlayCellar true
expect active PlayHall false
tap 540 480
wait 2.5
expect scene Cellar
expect active Darkness false
expect active Coin false
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Coin 1
# Two slots hold the lit candle and the coin; the third stays empty.
expect active UI/Canvas/Inventory/Viewport/Content/Slot true
# The game goes on: the rope is taken and the way back leads to the open door.
tap 463 422
wait 2
expect pref ITEMS_Rope 1
tap 271 1382
wait 2.6
expect scene Hall
expect active DoorOpen true
quit
