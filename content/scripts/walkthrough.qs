# The sample quest from the first start to its last checkpoint, at any screen size: taps go to
# objects by path (a room's objects sit under its fitted "Room"), and the inventory column by its
# places: the scroll view shows four slots, whose centres lie at 0.88, 0.64, 0.41 and 0.17 of its
# height, holding the items in catalog order. The kill test replays these lines on any progress,
# skipping what is gone.
expect scene Preloader
wait 1
expect scene MainMenu
# A first start offers no Continue; New game goes through the loading scene to the intro, and
# from there into the hall. The fade screen covers the way (black while the first hop waits).
expect active CanvasForUi/MainMenu/Continue false
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
expect log Loader. Load Intro 0
tap @Enter
frames 40
expect pixel @UI/Canvas/Fade 000000
wait 2.5
expect scene Hall
expect log Loader. Load Hall 0
# The hall asks once whether to show the tutorial (tutorial.qs follows it); no.
expect active UI/Canvas/TutorUi/TutorAsk true
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
expect active UI/Canvas/TutorUi/TutorAsk false
expect pref CHECKPOINT_HallTutorWasAked 1
# The rooms play their own music through the music service.
expect log SoundService: playing music-mystery
expect pixel @Back:0.5,0.9 5A4636
expect pref SavedScene Hall
expect active Room/DoorClosed true
expect active Room/KeyBrass false

# The portrait greets once, then only repeats its hint. It does not smile yet.
expect pixel @Room/Portrait:0.41,0.53 E8C8A0
tap @Room/Portrait
expect pref wasSay_Hall_portrait_hello 1
expect active UI/Canvas/Speech true
wait 1
tap @Room/Portrait
expect pref wasSay_Hall_portrait_again 1

# Three of the five shells lie in the hall.
tap @Room/Shell1
tap @Room/Shell2
tap @Room/Shell3
expect text UI/Canvas/ShellCounter 3/5

# The drawer opens and shows the brass key.
tap @Room/DrawerClosed
expect pref CHECKPOINT_HallDrawerOpen 1
expect active Room/DrawerOpen true
expect active Room/KeyBrass true
wait 0.5

# Four pick-ups, each flying to the centre and on to the inventory.
tap @Room/KeyBrass
wait 2
expect pref ITEMS_KeyBrass 1
expect pref CHECKPOINT_HallTookKeyBrass 1
expect active Room/KeyBrass false
tap @Room/Candle
wait 2
expect pref ITEMS_Candle 1
tap @Room/Matches
wait 2
expect pref ITEMS_Matches 1
tap @Room/KeyIron
wait 2
expect pref ITEMS_KeyIron 1

# The iron key does not fit the door; the candle does nothing there.
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
tap @Room/DoorClosed
expect pref wasSay_Hall_KeyNotFits 1
expect active Room/DoorClosed true
wait 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/DoorClosed
expect active Room/DoorClosed true
wait 1

# Matches dragged onto the candle light it.
drag @UI/Canvas/Inventory/Viewport:0.5,0.17 @UI/Canvas/Inventory/Viewport:0.5,0.41 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Candle 0
expect pref ITEMS_Matches 0

# The brass key opens the door and is used up.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
expect pref CHECKPOINT_HallDoorOpen 1
expect pref ITEMS_KeyBrass 0
expect pref wasSay_Hall_door_opened 1
expect active Room/DoorOpen true
wait 1
# With the door open, the portrait smiles.
expect pixel @Room/Portrait:0.41,0.53 702020

# Through the loading scene to the cellar, lit by the candle.
tap @Room/DoorOpen
frames 40
expect pixel @UI/Canvas/Fade 000000
wait 2.6
expect scene Cellar
expect log Loader. Load Cellar 0
expect pixel @Back:0.5,0.9 2C3038
expect pref SavedScene Cellar
expect active Darkness false
expect active Room/Glow true
expect active Room/Hints true

# The chest is locked.
tap @Room/ChestClosed
expect pref wasSay_Cellar_chest_locked 1
wait 1

# The other two shells lie in the cellar.
tap @Room/Shell1
tap @Room/Shell2
expect text UI/Canvas/ShellCounter 5/5

# Three more items: five held, one more than the scroll view shows. The coin spins where it
# lies, its face never drawn thinner than a quarter, so its middle stays gold.
expect pixel @Room/Coin/Face:0.5,0.54 F0D060
wait 0.3
expect pixel @Room/Coin/Face:0.5,0.54 F0D060
tap @Room/Coin
wait 2
expect pref ITEMS_Coin 1
tap @Room/Rope
wait 2
expect pref ITEMS_Rope 1
tap @Room/Note
wait 2
expect pref ITEMS_Note 1

# Five items: the column scrolls. Its arrow shows while the last slot is cut off; a drag on the
# column beside the icons moves it up by at most 140 units (900 units of slots in a 760-unit view).
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false
drag @UI/Canvas/Inventory/Viewport:0.08,0.24 @UI/Canvas/Inventory/Viewport:0.08,0.5 0.4
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp false
expect active UI/Canvas/Inventory/ButtonDown true
# The top place now holds the lit candle, which the chest refuses.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect active Room/ChestClosed true
wait 1
# Holding the lower arrow scrolls back to the top.
hold @UI/Canvas/Inventory/ButtonDown 0.6
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false

# The iron key opens the chest; the gem inside is taken.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect pref CHECKPOINT_CellarChestOpen 1
expect pref ITEMS_KeyIron 0
expect active Room/ChestOpen true
wait 1
tap @Room/Gem
wait 2
expect pref ITEMS_Gem 1
expect pref CHECKPOINT_CellarTookGem 1

# Back to the hall: the door stays open, and the portrait still smiles.
tap @Room/DoorToHall
wait 2.6
expect scene Hall
expect pref SavedScene Hall
expect active Room/DoorOpen true
expect active Room/KeyBrass false
expect pixel @Room/Portrait:0.41,0.53 702020

# The gem (held: lit candle, coin, gem, rope, note) goes on the pedestal: the last checkpoint.
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/Pedestal
expect pref CHECKPOINT_SampleDone 1
expect pref ITEMS_Gem 0
expect active Room/GemOnPedestal true

# The end screen shows once the sample is done. Its close button hides it; it shows again when a
# room opens, and its main-menu button leaves for the menu (end_screen.qs takes its New game).
wait 1
expect active EndScreen true
tap @EndScreen/Panel/Close
wait 1
expect active EndScreen false
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Hall
expect active EndScreen true
wait 1
tap @EndScreen/Panel/MainMenu
wait 1
expect scene MainMenu
expect pref CHECKPOINT_SampleDone 1
quit
