# The vault's puzzles, each solved as a player would.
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
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
quit
