# The cellar entered without a light: dark, it says so when tapped, and its door still leads back
# to the hall, also when the game is continued in the dark cellar after a restart.
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/En
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/Matches
wait 2
tap @Room/DrawerClosed
wait 1
tap @Room/KeyBrass
wait 2
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
wait 1
tap @Room/DoorClosed
wait 1
expect active Room/DoorOpen true
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
expect active Darkness true
tap @Darkness:0.5,0.3
expect text UI/Canvas/Speech/Message It is too dark to see anything here. I need a light.
wait 1
# In the dark the room's hints are gone with the candle's glow; the hint sends the player back
# for a light instead of pointing at a chest no one can see.
expect active Room/Glow false
expect active Room/Hints false
expect log HintsFalse
tap @UI/Canvas/SafeArea/HintButton/Icon
expect text UI/Canvas/Speech/Message It is too dark here. Bring a light from the hall.
wait 1
# Held: the matches alone, which do not light the cellar.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
wait 1
tap @Darkness:0.5,0.3
expect text UI/Canvas/Speech/Message A match burns out before I see anything. The candle would last.
expect active Darkness true
wait 1
tap @Room/DoorToHall
wait 2.6
expect scene Hall
# Once more into the dark, then a restart: Continue brings the player back there, and out again.
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
expect pref SavedScene Cellar
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Cellar
expect active Darkness true
wait 1
tap @Room/DoorToHall
wait 2.6
expect scene Hall
quit
