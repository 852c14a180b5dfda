# The vault's puzzles, each solved as a player would, from a new game.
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
quit
