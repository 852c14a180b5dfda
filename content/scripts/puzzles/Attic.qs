# The attic's puzzles, each solved as a player would; the garden first, for the green key.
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
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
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

# Solved stays solved.
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Attic
expect active Room/Scene/TrunkDone true
expect active Room/Scene/DollStyled true
expect active Room/Scene/SawhorseSawn true
expect active Room/Scene/SealBoxOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealGames true
quit
