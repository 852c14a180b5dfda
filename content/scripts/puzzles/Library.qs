# The library's puzzles, each solved as a player would, and what their wins write; after a
# restart every solved puzzle stays solved.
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
expect pref SavedScene Library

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

# The chemistry set: red, heat, blue (turns green), heat, powder, both heaps swept, the leaves.
tap @Room/Things/LabClosed
wait 1
# A wrong order empties the bottle.
tap @Room/LabView/Lab/BlueFlask
wait 1
expect active Room/LabView/Lab/Blue true
tap @Room/LabView/Lab/RedFlask
wait 1
expect active Room/LabView/Lab/Blue false
expect active Room/LabView/Lab/Red false
tap @Room/LabView/Lab/RedFlask
wait 1
tap @Room/LabView/Lab/Burner
wait 1
tap @Room/LabView/Lab/BlueFlask
wait 1
expect active Room/LabView/Lab/Green true
tap @Room/LabView/Lab/Burner
wait 1
tap @Room/LabView/Lab/Jar
wait 1
tap @Room/LabView/Lab/Swiper
wait 1
tap @Room/LabView/Lab/Swiper
wait 1
expect active Room/LabView/Lab/Glow true
tap @Room/LabView/Lab/Leaves
wait 1
expect pref CHECKPOINT_LibraryBrewDone 1
tap @Room/LabView/Close
wait 1
expect active Room/Things/LabOpen true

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

# A restart keeps every puzzle solved.
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Library
expect active Room/Things/LabOpen true
expect active Room/Things/BookcaseOpen true
expect active Room/Things/TileBoxOpen true
expect active Room/Things/DeskOpen true
expect active Room/Things/EaselOpen true
expect active Room/Things/CabinetOpen true
expect active Room/Things/VaultOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
quit
