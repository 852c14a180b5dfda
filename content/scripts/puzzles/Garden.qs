# The garden's puzzles, each solved as a player would, on the shortest road to the gallery.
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
tap @Room/DoorToGarden
wait 2.6
expect scene Garden
expect pref SavedScene Garden

# The flowerbed through the hint system (the other scripts swipe it): its mini-game hint is the
# room's first, and skipping clears the leaves and flings the stones.
tap @UI/Canvas/SafeArea/HintButton/Icon
wait 1
expect active UI/Canvas/HintDialog/Window/Panel/SolveMinigameFree true
tap @UI/Canvas/HintDialog/Window/Panel/SolveMinigameFree/Skip
wait 2
expect pref CHECKPOINT_GardenLeavesGone 1
tap @Room/Scene/Flowerbed
wait 1
expect active ZoomBed/LeafHolder false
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

# Solved stays solved.
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Garden
expect active Room/Scene/FlowerbedClear true
expect active Room/Scene/HedgeCut true
expect active Room/Scene/JarCaught true
expect active Room/Scene/TableClean true
expect active Room/Scene/ShelfDone true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
quit
