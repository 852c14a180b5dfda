# The workshop's puzzles, each solved as a player would, and what their wins write; the console
# needs the library's vault, so the library comes first. After a restart the puzzles stay solved.
# The shortest road to the gallery: the lit candle, both keys, the gem from the cellar's chest
# and the gem on the hall's pedestal.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.64 @UI/Canvas/Inventory/Viewport:0.5,0.88 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
tap @Room/DrawerClosed
wait 1
tap @Room/KeyBrass
wait 2
tap @Room/KeyIron
wait 2
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
expect pref CHECKPOINT_HallDoorOpen 1
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect pref CHECKPOINT_CellarChestOpen 1
wait 1
tap @Room/Gem
wait 2
expect pref ITEMS_Gem 1
tap @Room/DoorToHall
wait 2.6
expect scene Hall
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
tap @Room/Pedestal
expect pref CHECKPOINT_HallPassageOpen 1
wait 1
tap @Room/Passage
wait 2.6
expect scene Gallery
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
expect pref SavedScene Workshop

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

# The cross box: the button turns the row, then the column, then the row again.
tap @Room/Things/SwapClosed
wait 1
tap @Room/SwapView/Swap/Turn
wait 1.5
tap @Room/SwapView/Swap/Turn
wait 1.5
expect active Room/SwapView/Swap/ColumnRight false
tap @Room/SwapView/Swap/Turn
wait 1.5
expect pref CHECKPOINT_WorkshopSwapDone 1
expect active Room/SwapView/Swap/RowRight true
expect active Room/SwapView/Swap/ColumnRight true
tap @Room/SwapView/Close
wait 1
expect active Room/Things/SwapOpen true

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

# A restart keeps every puzzle solved.
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Workshop
expect active Room/Things/BoilerOpen true
expect active Room/Things/ChestOpen true
expect active Room/Things/HeadsOpen true
expect active Room/Things/CrateOpen true
expect active Room/Things/BoxOpen true
expect active Room/Things/SwapOpen true
expect active Room/Things/BenchOpen true
expect active Room/Things/ConsoleOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealBoards true
quit
