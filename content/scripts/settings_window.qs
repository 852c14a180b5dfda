# The settings window lies over the menu and over a room, takes the taps over it, and closes
# with its close button; the options button opens it again.
expect scene Preloader
wait 1
expect scene MainMenu
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow true
# New game lies under the window: a tap there reaches the window, not the menu.
tap @CanvasForUi/MainMenu/NewGame
wait 1
expect scene MainMenu
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsWindow/SafeArea/Close
wait 1
expect active UI/Canvas/OptionsWindow false
# The menu's own settings button opens the same window.
tap @CanvasForUi/MainMenu/Settings
wait 1
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsWindow/SafeArea/Close
wait 1
expect active UI/Canvas/OptionsWindow false
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
# In a room the window pauses the game and closes back into the room, as often as asked.
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsWindow/SafeArea/Close
wait 1
expect active UI/Canvas/OptionsWindow false
expect scene Hall
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsWindow/SafeArea/Close
wait 1
expect active UI/Canvas/OptionsWindow false
# The room plays on: the drawer opens.
tap @Room/DrawerClosed
wait 1
expect pref CHECKPOINT_HallDrawerOpen 1
quit
