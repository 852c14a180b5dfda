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
# A glint over the opened chest, gone after two seconds.
expect active Room/ChestSparkle true
wait 1
tap @Room/Gem
wait 2
expect pref ITEMS_Gem 1
expect active Room/ChestSparkle false
expect pref CHECKPOINT_CellarTookGem 1

# Back to the hall: the door stays open, and the portrait still smiles.
tap @Room/DoorToHall
wait 2.6
expect scene Hall
expect pref SavedScene Hall
expect active Room/DoorOpen true
expect active Room/KeyBrass false
expect pixel @Room/Portrait:0.41,0.53 702020

# The gem (held: lit candle, coin, gem, rope, note) goes on the pedestal: a passage opens in the
# floor, down to the gallery.
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/Pedestal
expect pref CHECKPOINT_HallPassageOpen 1
expect pref ITEMS_Gem 0
expect active Room/GemOnPedestal true
expect active Room/Passage true
wait 1
tap @Room/Passage
wait 2.6
expect scene Gallery
expect log Loader. Load Gallery 0
expect pref SavedScene Gallery
# The gallery: a door to each of six rooms, three empty seal sockets and a barred way out.
expect active Room/SealLocks false
expect active Room/GalleryExit false
tap @Room/ExitClosed
expect pref wasSay_Gallery_Gallery.exit_closed 1
wait 1

# -- wing: locks
# The study's locks give the code of the vault's rollers; the vault's last lock holds the seal.
tap @Room/DoorToStudy
wait 2.6
expect scene Study
expect pref SavedScene Study
# The picture shows the desk's dial with its arrow up: a quarter turn to the left.
tap @Room/DialPicture
wait 1
drag @Room/Dial:0.95,0.5 @Room/Dial:0.5,0.95 1
wait 1
expect pref CHECKPOINT_StudyDialOpen 1
expect active Room/DrawerOpen true
expect active Room/NoteCode true
tap @Room/NoteCode
wait 1
# A wrong code first; the keypad then takes the note's code.
tap @Room/Keypad/1
wait 1
tap @Room/Keypad/2
wait 1
tap @Room/Keypad/3
wait 1
expect active Room/CabinetClosed true
tap @Room/Keypad/4
wait 1
tap @Room/Keypad/7
wait 1
tap @Room/Keypad/2
wait 1
expect pref CHECKPOINT_StudyPadOpen 1
expect active Room/CabinetOpen true
expect active Room/Keypad false
# Two moths sit on the cabinet's picture: a tap on each sends the swatter.
tap @Room/Moths/Moth1
wait 1
expect active Room/Moths/Moth1 false
tap @Room/Moths/Moth2
wait 1
expect pref CHECKPOINT_StudyMothsGone 1
# The picture shows three o'clock: three taps on the hour.
tap @Room/ClockPicture
wait 1
expect active Room/TvOff true
tap @Room/Clock/HourUp
wait 1
tap @Room/Clock/HourUp
wait 1
tap @Room/Clock/HourUp
wait 1
expect pref TIMERS_StudyClock_H 3
expect pref CHECKPOINT_StudyClockSet 1
expect active Room/TvOff true
# The upper disk turned clockwise picks the ball up and, half round, hands it to the lower disk's
# cup; the lower one turned a quarter round to the left brings it to the green cup, and the latch
# frees the generator.
drag @Room/Disks/DiskTopRing:0.5,0.9 @Room/Disks/DiskTopRing:0.9,0.5 1
wait 1
drag @Room/Disks/DiskTopRing:0.5,0.9 @Room/Disks/DiskTopRing:0.9,0.5 1
wait 1
drag @Room/Disks/DiskBottomRing:0.9,0.5 @Room/Disks/DiskBottomRing:0.5,0.9 1
wait 3
expect pref CHECKPOINT_StudyDisksDone 1
expect active Room/DisksRest true
# The generator's crank, clockwise: six half turns.
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
expect pref CHECKPOINT_StudyCharged 1
expect active Room/Tv true
# The lamp beside the television tunes it for free, through the hint system: the vault's code.
expect active Room/TvSolve true
tap @Room/TvSolve
expect active Room/TvSolve false
wait 1
expect pref CHECKPOINT_StudyTvTuned 1
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
tap @Room/DoorToVault
wait 2.6
expect scene Vault
expect pref SavedScene Vault
tap @Room/HatchClosed
wait 1
# The picture's bulbs (top left, bottom left) lit and the green button: the cover's motor counts
# down three seconds.
tap @Room/SwitchesPicture
wait 1
tap @Room/Switches/L0
wait 1
tap @Room/Switches/L2
wait 1
tap @Room/Switches/Enter
wait 1
expect pref CHECKPOINT_VaultLightsOn 1
expect active Room/SwitchesLit true
wait 3
expect pref CHECKPOINT_VaultCoverOpen 1
expect active Room/Wheels true
# The rollers take the television's 5 1 8: taps on a roller's upper part count up, a drag up
# counts down (two steps: 0 to 8).
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R1:0.5,0.9
wait 1
drag @Room/Rollers/R2:0.5,0.2 @Room/Rollers/R2:0.5,0.75 1
wait 1
expect pref DGITLOCK_VaultRollers0 5
expect pref DGITLOCK_VaultRollers2 8
expect pref CHECKPOINT_VaultRollersOpen 1
expect active Room/HatchOpen true
# The pin lock behind the hatch.
tap @Room/PinLock/Pick
wait 1
tap @Room/PinLock/Pick
wait 2
expect pref CHECKPOINT_VaultPickOpen 1
# The floor's mosaic: the two keyhole tiles, as on the gallery's door; a wrong tile first.
tap @Room/Mosaic/Tile1
wait 1
tap @Room/Mosaic/Tile0
wait 1
expect active Room/Mosaic/Tile1/Mark false
tap @Room/Mosaic/Tile1
wait 1
tap @Room/Mosaic/Tile5
wait 2
expect pref CHECKPOINT_VaultMosaicDone 1
expect active Room/Reel true
# The winch cranked clockwise lifts the bucket with the wheels' picture.
tap @Room/Bucket
wait 1
drag @Room/ReelBase:0.15,0.6 @Room/ReelBase:0.85,0.6 1.5
wait 2
expect pref CHECKPOINT_VaultBucketUp 1
expect active Room/WheelsPicture true
# The wheels as in the picture: the left one a quarter turn left, the right one a quarter right.
tap @Room/WheelsPicture
wait 1
hold @Room/Wheels/WheelLeftTurnLeft 1
wait 1
hold @Room/Wheels/WheelRightTurnRight 1
wait 1
expect pref CHECKPOINT_VaultWheelsSet 1
# The strongbox's two pieces change places.
tap @Room/Safe/A
wait 2
tap @Room/Safe/B
wait 4
expect pref CHECKPOINT_VaultSafeOpen 1
expect pref CHECKPOINT_SealLocks 1
expect active Room/StrongboxOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealLocks true

# -- wing: boards
# The boards wing: the library's five puzzles light its vault, whose rings open it; then the
# workshop's five machines and the console, whose win sets the boards seal.
tap @Room/DoorToLibrary
wait 2.6
expect scene Library
# The bookcase: each slider goes to the height of the gold band on its book (the spines above).
tap @Room/Things/BookcaseClosed
wait 1
expect active Room/ShelfView true
# The open close-up takes every press: the door under it stays shut.
tap @Room/DoorToGallery
wait 1
expect scene Library
expect active Room/ShelfView true
drag @Room/ShelfView/Sliders/Slider1/Handle @Room/ShelfView/Sliders/Slider1/Target 0.6
wait 1
drag @Room/ShelfView/Sliders/Slider2/Handle @Room/ShelfView/Sliders/Slider2/Target 0.6
wait 1
drag @Room/ShelfView/Sliders/Slider3/Handle @Room/ShelfView/Sliders/Slider3/Target 0.6
wait 1
wait 2
expect pref CHECKPOINT_LibrarySlidersSet 1
# The pairs: a wrong pair turns back, then the three pairs.
tap @Room/ShelfView/Pairs/Pair1
wait 1
tap @Room/ShelfView/Pairs/Pair2
wait 1
tap @Room/ShelfView/Pairs/Pair1
wait 1
tap @Room/ShelfView/Pairs/Pair5
wait 1
tap @Room/ShelfView/Pairs/Pair2
wait 1
tap @Room/ShelfView/Pairs/Pair4
wait 1
tap @Room/ShelfView/Pairs/Pair3
wait 1
tap @Room/ShelfView/Pairs/Pair6
wait 1
expect pref CHECKPOINT_LibraryPairsDone 1
expect pref CHECKPOINT_LibrarySlidersOpen 1
tap @Room/ShelfView/Close
wait 1
expect active Room/Things/BookcaseOpen true

# The tile box: slide the tiles back into the order 1 to 15, the gap last.
tap @Room/Things/TileBoxClosed
wait 1
drag @Room/TileView/Board/T2 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T3 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T5 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T12 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T11 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T8 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T15 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T11 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T12 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T6 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T7 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T4 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T3 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T2 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T1 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T5 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T6 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T7 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T8 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T12 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T11 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T14 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T13 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T10 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T9 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T13 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T14 @Room/TileView/Board/T16 0.3
wait 1
drag @Room/TileView/Board/T15 @Room/TileView/Board/T16 0.3
wait 1
wait 1
expect pref CHECKPOINT_LibraryTilesDone 1
tap @Room/TileView/Close
wait 1
expect active Room/Things/TileBoxOpen true

# The desk: the photos in the order of the frame (one dot to four), the blocks in the card's order.
tap @Room/Things/DeskClosed
wait 1
drag @Room/DeskView/Photos/Photo1 @Room/DeskView/Photos/Photo4 0.6
wait 1
drag @Room/DeskView/Photos/Photo2 @Room/DeskView/Photos/Photo3 0.6
wait 1
expect pref CHECKPOINT_LibraryPhotosDone 1
drag @Room/DeskView/Symbols/UpPos/U2/BlockM @Room/DeskView/Symbols/DownPos/D0 0.6
wait 1
drag @Room/DeskView/Symbols/UpPos/U1/BlockT @Room/DeskView/Symbols/DownPos/D1 0.6
wait 1
drag @Room/DeskView/Symbols/UpPos/U0/BlockS @Room/DeskView/Symbols/DownPos/D2 0.6
wait 1
wait 1
expect pref CHECKPOINT_LibraryWordDone 1
expect pref CHECKPOINT_LibraryDeskOpen 1
tap @Room/DeskView/Close
wait 1

# The easel: the strips in the order of the small picture, every white dot at the upper left.
tap @Room/Things/EaselClosed
wait 1
drag @Room/EaselView/Strips/StripFrame:0.1667,0.5 @Room/EaselView/Strips/StripFrame:0.2778,0.5 0.5
wait 1
drag @Room/EaselView/Strips/StripFrame:0.7222,0.5 @Room/EaselView/Strips/StripFrame:0.9444,0.5 0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.2778,0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.5000,0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.5000,0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.5000,0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.8333,0.5
wait 1
tap @Room/EaselView/Strips/StripFrame:0.8333,0.5
wait 1
tap @Room/EaselView/Bell
wait 1
expect pref CHECKPOINT_LibraryStripsDone 1
# The circles: the left one turned once, then the other way for the right one.
tap @Room/EaselView/Circles/Circle1
wait 1
tap @Room/EaselView/Circles/Direction
wait 1
tap @Room/EaselView/Circles/Circle2
wait 1
expect pref CHECKPOINT_LibraryCirclesDone 1
expect pref CHECKPOINT_LibraryPictureDone 1
tap @Room/EaselView/Close
wait 1

# The cabinet: the tiles 1 3 5 2 4 1 2 5; the glasses turned until three stand up, then the bell.
tap @Room/Things/CabinetClosed
wait 1
tap @Room/CabinetView/Tiles/L1
wait 1
tap @Room/CabinetView/Tiles/L3
wait 1
tap @Room/CabinetView/Tiles/L5
wait 1
tap @Room/CabinetView/Tiles/L2
wait 1
tap @Room/CabinetView/Tiles/L4
wait 1
tap @Room/CabinetView/Tiles/L1
wait 1
tap @Room/CabinetView/Tiles/L2
wait 1
tap @Room/CabinetView/Tiles/L5
wait 1
wait 1
expect pref CHECKPOINT_LibraryLinkedDone 1
tap @Room/CabinetView/Glasses/Glass1
wait 1
tap @Room/CabinetView/Glasses/Glass1
wait 1
tap @Room/CabinetView/Glasses/Glass1
wait 1
tap @Room/CabinetView/Glasses/Glass2
wait 1
tap @Room/CabinetView/Glasses/Glass2
wait 1
tap @Room/CabinetView/Glasses/Bell
wait 1
expect pref CHECKPOINT_LibraryGlassesDone 1
expect pref CHECKPOINT_LibraryCabinetOpen 1
tap @Room/CabinetView/Close
wait 1
expect active Room/Things/CabinetOpen true

# The vault: four lamps lit, the rings turned middle, upper, lower, middle.
expect active Room/Things/VaultClosed true
tap @Room/Things/VaultClosed
wait 1
tap @Room/VaultView/Rings/Middle
wait 1
tap @Room/VaultView/Rings/Up
wait 1
tap @Room/VaultView/Rings/Down
wait 1
tap @Room/VaultView/Rings/Middle
wait 1
wait 1
expect pref CHECKPOINT_LibraryVaultOpen 1
expect pref CHECKPOINT_LibraryDone 1
tap @Room/VaultView/Close
wait 1
expect active Room/Things/VaultOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
tap @Room/DoorToWorkshop
wait 2.6
expect scene Workshop
# The boiler: the pump about once a second until the marker has stayed in the green band, the
# valve three times, then the burner's knob.
tap @Room/Things/BoilerClosed
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
tap @Room/BoilerView/Pump/Handle
wait 1
wait 1
expect pref CHECKPOINT_WorkshopPumpDone 1
tap @Room/BoilerView/Gauge/ValveStand/Valve
wait 2.5
tap @Room/BoilerView/Gauge/ValveStand/Valve
wait 2.5
tap @Room/BoilerView/Gauge/ValveStand/Valve
wait 2.5
expect pref CHECKPOINT_WorkshopGaugeDone 1
tap @Room/BoilerView/Burner/KnobStand/Knob
wait 1
expect active Room/BoilerView/Burner/Flame true
expect pref CHECKPOINT_WorkshopBoilerLit 1
tap @Room/BoilerView/Close
wait 1

# The bar chest: the lower bar left, the upright bar down, the gold bar right; then its slots.
tap @Room/Things/ChestClosed
wait 1
drag @Room/ChestView/Board/Lower @Room/ChestView/Board/Lower/Minus 0.3
wait 1.5
drag @Room/ChestView/Board/Upright @Room/ChestView/Board/Upright/Minus 0.3
wait 1.5
drag @Room/ChestView/Board/GoldBar @Room/ChestView/Board/GoldBar/Plus 0.3
wait 2
expect pref CHECKPOINT_WorkshopBarsDone 1
# The slots: the yellow block down and left, the blue one right twice.
drag @Room/ChestView/Slots/SlotFrame:0.500,0.750 @Room/ChestView/Slots/SlotFrame:0.500,0.250 0.3
wait 1.5
drag @Room/ChestView/Slots/SlotFrame:0.500,0.250 @Room/ChestView/Slots/SlotFrame:0.167,0.250 0.3
wait 1.5
drag @Room/ChestView/Slots/SlotFrame:0.167,0.750 @Room/ChestView/Slots/SlotFrame:0.500,0.750 0.3
wait 1.5
drag @Room/ChestView/Slots/SlotFrame:0.500,0.750 @Room/ChestView/Slots/SlotFrame:0.833,0.750 0.3
wait 1.5
wait 1
expect pref CHECKPOINT_WorkshopSlotsDone 1
expect pref CHECKPOINT_WorkshopChestOpen 1
tap @Room/ChestView/Close
wait 1

# The head grid: left, up, left, up, up.
tap @Room/Things/HeadsClosed
wait 1
tap @Room/HeadsView/MoveLeft
wait 1
tap @Room/HeadsView/MoveUp
wait 1
tap @Room/HeadsView/MoveLeft
wait 1
tap @Room/HeadsView/MoveUp
wait 1
tap @Room/HeadsView/MoveUp
wait 1
expect pref CHECKPOINT_WorkshopHeadsOut 1
tap @Room/HeadsView/Close
wait 1

# The crates: the lower one left, the upright one down, the key crate right into the gap.
tap @Room/Things/CrateClosed
wait 1
drag @Room/CrateView/Yard/Lower @Room/CrateView/Yard/WallLeft 0.6
wait 1
drag @Room/CrateView/Yard/Upright @Room/CrateView/Yard/WallBottom 0.6
wait 1
drag @Room/CrateView/Yard/KeyCrate @Room/CrateView/Yard/Stop 0.6
wait 1
expect pref CHECKPOINT_WorkshopCrateOut 1
tap @Room/CrateView/Close
wait 1

# The slot-ring box: A, A, B, A.
tap @Room/Things/BoxClosed
wait 1
tap @Room/BoxView/Box/TurnA
wait 1.5
tap @Room/BoxView/Box/TurnA
wait 1.5
tap @Room/BoxView/Box/TurnB
wait 1.5
tap @Room/BoxView/Box/TurnA
wait 1.5
wait 1
expect pref CHECKPOINT_WorkshopRingsDone 1
# The scales: two green portions and two yellow ones make 1,30.
tap @Room/BoxView/Scales/GreenJar
wait 1
tap @Room/BoxView/Scales/YellowJar
wait 1
tap @Room/BoxView/Scales/GreenJar
wait 1
tap @Room/BoxView/Scales/YellowJar
wait 1
expect pref CHECKPOINT_WorkshopScalesDone 1
expect pref CHECKPOINT_WorkshopBoxDone 1
tap @Room/BoxView/Close
wait 1

# The bench: the figures swapped into the order of their dots; the maze tilted right, then up.
tap @Room/Things/BenchClosed
wait 1
tap @Room/BenchView/Figures/Figure1
wait 1
tap @Room/BenchView/Figures/Figure2
wait 1
tap @Room/BenchView/Figures/Figure2
wait 1
tap @Room/BenchView/Figures/Figure4
wait 1
tap @Room/BenchView/Figures/Figure4
wait 1
tap @Room/BenchView/Figures/Figure3
wait 1
expect pref CHECKPOINT_WorkshopFiguresDone 1
tilt 0.6 0 0
wait 2.5
tilt 0 0.6 0
wait 2.5
tilt 0 0 0
wait 1
expect pref CHECKPOINT_WorkshopMazeDone 1
expect pref CHECKPOINT_WorkshopBenchDone 1
tap @Room/BenchView/Close
wait 1

# The console: the left dial dragged a quarter round, the right one half round, the sliders to their marks.
expect active Room/Things/ConsoleClosed true
tap @Room/Things/ConsoleClosed
wait 1
drag @Room/ConsoleView/Console/Dial1:0.9,0.5 @Room/ConsoleView/Console/Dial1:0.5,0.9 0.6
wait 1
drag @Room/ConsoleView/Console/Dial2:0.9,0.5 @Room/ConsoleView/Console/Dial2:0.5,0.9 0.6
wait 1
drag @Room/ConsoleView/Console/Dial2:0.5,0.9 @Room/ConsoleView/Console/Dial2:0.1,0.5 0.6
wait 1
drag @Room/ConsoleView/Console/Slider1/Handle @Room/ConsoleView/Console/Slider1/Target 0.6
wait 1
drag @Room/ConsoleView/Console/Slider2/Handle @Room/ConsoleView/Console/Slider2/Target 0.6
wait 1
expect pref CHECKPOINT_WorkshopPanelDone 1
expect pref CHECKPOINT_SealBoards 1
tap @Room/ConsoleView/Close
wait 1
expect active Room/Things/ConsoleOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealBoards true

# -- wing: games
tap @Room/DoorToGarden
wait 2.6
expect scene Garden
expect pref SavedScene Garden

# The flowerbed: the leaves swipe away, the stones fling aside, the green key lies under them.
tap @Room/Scene/Flowerbed
wait 1
expect active ZoomBed true
drag @ZoomBed/LeafHolder/Leaves/Leaf1 @ZoomBed/LeafHolder/Leaves/Leaf1/SwipeTo 0.3
wait 1
drag @ZoomBed/LeafHolder/Leaves/Leaf2 @ZoomBed/LeafHolder/Leaves/Leaf2/SwipeTo 0.3
wait 1
expect pref CHECKPOINT_GardenLeavesGone 1
expect active ZoomBed/Stones true
drag @ZoomBed/Stones/StoneLeft @ZoomBed/Stones/StoneLeft/Aim 0.3
wait 1.5
drag @ZoomBed/Stones/StoneRight @ZoomBed/Stones/StoneRight/Aim 0.3
wait 1.5
drag @ZoomBed/Stones/StoneMiddle @ZoomBed/Stones/StoneMiddle/Aim 0.3
wait 1.5
expect pref MiniGameSwipeGardenStonesStoneMiddle 1
expect pref CHECKPOINT_GardenBedCleared 1
expect pref CHECKPOINT_GardenBed 1
tap @ZoomBed/Key
wait 2
expect pref ITEMS_GardenKey 1
expect pref CHECKPOINT_GardenTookKey 1
tap @ZoomBed/Close
wait 1
expect active Room/Scene/FlowerbedClear true

# The hedge: hold the secateurs and let go, five times.
tap @Room/Scene/Hedge
wait 1
hold @ZoomHedge/Secateurs/Shears 0.3
wait 3
hold @ZoomHedge/Secateurs/Shears 0.3
wait 3
hold @ZoomHedge/Secateurs/Shears 0.3
wait 3
hold @ZoomHedge/Secateurs/Shears 0.3
wait 3
hold @ZoomHedge/Secateurs/Shears 0.3
wait 3
expect active ZoomHedge/Secateurs/Won true
expect pref CHECKPOINT_GardenHedgeCut 1
expect pref CHECKPOINT_GardenHedge 1
tap @ZoomHedge/Close
wait 1

# The jar: both roaches flicked under it, aimed at its foot (a roach lags behind a fast finger).
tap @Room/Scene/Jar
wait 1
drag @ZoomJar/Roaches/Roach0 @ZoomJar/Roaches/potGlass:0.3,0.1 0.5
wait 1
drag @ZoomJar/Roaches/Roach1 @ZoomJar/Roaches/potGlass:0.7,0.1 0.5
wait 1
expect pref MiniGameLighter 1
expect pref CHECKPOINT_GardenRoachesCaught 1
expect pref CHECKPOINT_GardenRoaches 1
tap @ZoomJar/Close
wait 1

# The table: two passes of the mop over each splat.
tap @Room/Scene/Table
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat1 0.5
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat1 0.5
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat2 0.5
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat2 0.5
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat3 0.5
wait 1
drag @ZoomTable/Mop @ZoomTable/Splat3 0.5
wait 1
expect pref CHECKPOINT_GardenTableClean 1
expect pref CHECKPOINT_GardenTable 1
tap @ZoomTable/Close
wait 1
expect active Room/Scene/TableClean true

# The shelf: each jar filled from the bottles as the picture above shows, then the tap.
tap @Room/Scene/Shelf
wait 1
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourA 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourA 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourA 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourB 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourB 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourB 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourC 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourC 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourC 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourC 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourD 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourD 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourD 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourE 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle1 @ZoomShelf/PourE 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourE 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourF 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle0 @ZoomShelf/PourF 0.4
wait 1.5
drag @ZoomShelf/ColourMixing/Bottle2 @ZoomShelf/PourF 0.4
wait 1.5
tap @ZoomShelf/ColourMixing/Flush
wait 3
expect active ZoomShelf/ColourMixing/Won true
expect pref HoleLevelposForLiquidA 0
expect pref CHECKPOINT_GardenColoursMixed 1
expect pref CHECKPOINT_GardenColours 1
tap @ZoomShelf/Close
wait 1
expect active Room/Scene/ShelfDone true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery

tap @Room/DoorToAttic
wait 2.6
expect scene Attic
expect pref SavedScene Attic

# The trunk takes the green key from the garden; inside, the queens' board.
tap @Room/Scene/Trunk
wait 1
# The green key came last: the column scrolled to its end shows it in the lowest slot.
drag @UI/Canvas/Inventory/Viewport:0.5,0.3 @UI/Canvas/Inventory/Viewport:0.5,0.95 0.5
wait 1
drag @UI/Canvas/Inventory/Viewport:0.5,0.3 @UI/Canvas/Inventory/Viewport:0.5,0.95 0.5
wait 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.2
tap @Room/Scene/Trunk
expect pref CHECKPOINT_AtticTrunkOpen 1
expect pref ITEMS_GardenKey 0
wait 1
tap @Room/Scene/TrunkOpen
wait 1
# The picture above the board: the dark dot of each column is its queen's row.
drag @ZoomTrunk/EightQueens/Queens/Q1 @ZoomTrunk/EightQueens/Board/1 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q2 @ZoomTrunk/EightQueens/Board/50 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q3 @ZoomTrunk/EightQueens/Board/35 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q4 @ZoomTrunk/EightQueens/Board/60 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q5 @ZoomTrunk/EightQueens/Board/13 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q6 @ZoomTrunk/EightQueens/Board/30 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q7 @ZoomTrunk/EightQueens/Board/47 1.5
wait 1
drag @ZoomTrunk/EightQueens/Queens/Q8 @ZoomTrunk/EightQueens/Board/24 1.5
wait 1
expect active ZoomTrunk/EightQueens/Won true
expect pref CHECKPOINT_AtticQueensDone 1
tap @ZoomTrunk/Close
wait 1
expect active Room/Scene/TrunkDone true

# The doll: right, left, right, as the arrows show.
tap @Room/Scene/Doll
wait 1
drag @ZoomDoll/HairBrushing/Brush @ZoomDoll/HairBrushing/RightZoneForHairs 1
wait 1
expect active ZoomDoll/HairBrushing/Styled0 true
drag @ZoomDoll/HairBrushing/Brush @ZoomDoll/HairBrushing/LeftZoneForHairs 1
wait 1
expect active ZoomDoll/HairBrushing/Styled1 true
drag @ZoomDoll/HairBrushing/Brush @ZoomDoll/HairBrushing/RightZoneForHairs 1
wait 1
expect pref CHECKPOINT_AtticDollStyled 1
tap @ZoomDoll/Close
wait 1

# The sawhorse: the plank slid until its mark lies under the saw, the saw lowered and stroked.
tap @Room/Scene/Sawhorse
wait 1
# Tilted right the plank slides towards its right end; a drag brings it the rest of the way.
tilt 1 0 0
wait 1
tilt 0 0 0
wait 1
drag @ZoomSawhorse/SawWood/Plank @ZoomSawhorse/SawWood/PlankTo 0.5
wait 1
tap @ZoomSawhorse/SawWood/SawRig/Saw
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeLeft 1
wait 1
try drag @ZoomSawhorse/SawWood/StrokeFrom @ZoomSawhorse/SawWood/StrokeRight 1
wait 1
expect active ZoomSawhorse/SawWood/Won true
expect pref CHECKPOINT_AtticPlankSawn 1
tap @ZoomSawhorse/Close
wait 1

# Every puzzle of the wing solved: the seal box opens to one line through its dots.
expect active Room/Scene/SealBox true
tap @Room/Scene/SealBox
wait 1
drag @ZoomSealBox/Lantern @ZoomSealBox/LanternTo 0.5
wait 1
drag @ZoomSealBox/LineTrace/TraceFrom @ZoomSealBox/LineTrace/TraceTo 3
wait 1
expect active ZoomSealBox/LineTrace/Won true
expect pref CHECKPOINT_AtticSealOpen 1
expect pref CHECKPOINT_SealGames 1
tap @ZoomSealBox/Close
wait 1
expect active Room/Scene/SealBoxOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealGames true

# -- the exit
# The three seals are set: the way out opens, and through it the sample ends.
expect active Room/SealLocks true
expect active Room/SealBoards true
expect active Room/SealGames true
expect active Room/GalleryExit true
wait 1
tap @Room/GalleryExit
wait 1
expect pref CHECKPOINT_SampleDone 1

# The end screen shows once the sample is done. Its close button hides it; it shows again when a
# room opens, and its main-menu button leaves for the menu (end_screen.qs takes its New game).
wait 1
expect active EndScreen true
tap @EndScreen/Panel/Close
wait 1
expect active EndScreen false
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Gallery
expect active EndScreen true
wait 1
tap @EndScreen/Panel/MainMenu
wait 1
expect scene MainMenu
expect pref CHECKPOINT_SampleDone 1
quit
