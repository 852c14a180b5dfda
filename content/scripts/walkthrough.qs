# The sample quest from the first start to its last checkpoint. Taps go by screen position
# (pixels from the bottom-left; a world unit is 192 px, the centre is 540 960), so the kill test
# can replay these lines on any progress. The inventory column sits at x 975; its slots show the
# held items in catalog order at y 1290, 1110, 930, 750 (the scroll view shows four).
expect scene Preloader
wait 1
expect scene MainMenu
# The play object enters the room last played; on a first start the hall. The fade screen
# covers the way through the loading scene (black while the first hop waits).
tap 540 480
frames 40
expect pixel 60 1100 000000
wait 2.5
expect scene Hall
expect log Loader. Load Hall 0
# The rooms play their own music through the music service.
expect log SoundService: playing music-mystery
expect pixel 60 1100 5A4636
expect pref SavedScene Hall
expect pref CHECKPOINT_SampleInCellar 0
expect active DoorClosed true
expect active KeyBrass false

# The portrait greets once, then only repeats its hint.
tap 290 1459
expect pref wasSay_Hall_portrait_hello 1
expect active UI/Canvas/Speech true
wait 1
tap 290 1459
expect pref wasSay_Hall_portrait_again 1

# The drawer opens and shows the brass key.
tap 310 845
expect pref CHECKPOINT_HallDrawerOpen 1
expect active DrawerOpen true
expect active KeyBrass true
wait 0.5

# Four pick-ups, each flying to the centre and on to the inventory.
tap 310 845
wait 2
expect pref ITEMS_KeyBrass 1
expect pref CHECKPOINT_HallTookKeyBrass 1
expect active KeyBrass false
tap 713 883
wait 2
expect pref ITEMS_Candle 1
tap 194 422
wait 2
expect pref ITEMS_Matches 1
tap 444 422
wait 2
expect pref ITEMS_KeyIron 1

# The iron key does not fit the door; the candle does nothing there.
tap 975 1110
tap 674 1344
expect pref wasSay_Hall_KeyNotFits 1
expect active DoorClosed true
wait 1
tap 975 930
tap 674 1344
expect active DoorClosed true
wait 1

# Matches dragged onto the candle light it.
drag 975 750 975 930 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Candle 0
expect pref ITEMS_Matches 0

# The brass key opens the door and is used up.
tap 975 1290
tap 674 1344
expect pref CHECKPOINT_HallDoorOpen 1
expect pref ITEMS_KeyBrass 0
expect pref wasSay_Hall_door_opened 1
expect active DoorOpen true
wait 1

# Through the loading scene to the cellar, lit by the candle.
tap 674 1344
frames 40
expect pixel 60 1100 000000
wait 2.6
expect scene Cellar
expect log Loader. Load Cellar 0
expect pixel 60 1100 2C3038
expect pref SavedScene Cellar
expect pref CHECKPOINT_SampleInCellar 1
expect active Darkness false
expect active Glow true

# The chest is locked.
tap 617 1018
expect pref wasSay_Cellar_chest_locked 1
wait 1

# Three more items: five held, one more than the scroll view shows.
tap 194 672
wait 2
expect pref ITEMS_Coin 1
tap 463 422
wait 2
expect pref ITEMS_Rope 1
tap 732 422
wait 2
expect pref ITEMS_Note 1

# Five items: the column scrolls. Its arrow shows while the last slot is cut off; a drag on the
# column beside the icons moves it up by at most 140 px (900 px of slots in a 760 px view).
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false
drag 895 800 895 1000 0.4
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp false
expect active UI/Canvas/Inventory/ButtonDown true
# The top place now holds the lit candle, which the chest refuses.
tap 975 1290
tap 617 1018
expect active ChestClosed true
wait 1
# Holding the lower arrow scrolls back to the top.
hold 975 570 0.6
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false

# The iron key opens the chest; the gem inside is taken.
tap 975 1290
tap 617 1018
expect pref CHECKPOINT_CellarChestOpen 1
expect pref ITEMS_KeyIron 0
expect active ChestOpen true
wait 1
tap 617 1056
wait 2
expect pref ITEMS_Gem 1
expect pref CHECKPOINT_CellarTookGem 1

# Back to the hall: the door stays open.
tap 271 1382
wait 2.6
expect scene Hall
expect pref SavedScene Hall
expect pref CHECKPOINT_SampleInCellar 0
expect active DoorOpen true
expect active KeyBrass false

# The gem (held: lit candle, coin, gem, rope, note) goes on the pedestal: the last checkpoint.
tap 975 930
tap 713 461
expect pref CHECKPOINT_SampleDone 1
expect pref ITEMS_Gem 0
expect active GemOnPedestal true
quit
