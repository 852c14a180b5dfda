# A phone with a notch: the options bar moves below it, the menu's "?" with it, and the settings
# window, dimming the whole screen, keeps its close button below the notch, where the options
# button was. In a room the hint button moves down with the bar, clear of the options button.
safearea 150 0 0 0
expect scene Preloader
wait 1
expect scene MainMenu
wait 1
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow true
expect active MenuCanvas/Help/Page1 false
# Only the window's shade under the notch; its close button lies where the options button is.
expect pixel @UI/Canvas/OptionsWindow:0.92,0.98 05070C
expect pixel @UI/Canvas/OptionsWindow:0.5,0.98 05070C
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow false
# The "?" lies below the bar and opens the how-to.
tap @MenuCanvas/Help/SafeArea/HelpButton
wait 1
expect active MenuCanvas/Help/Page1 true
expect active UI/Canvas/OptionsWindow false
tap @MenuCanvas/Help/Page1/Panel/Next
wait 1
tap @MenuCanvas/Help/Page2/Panel/Close
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsBar/Options
wait 1
expect active UI/Canvas/OptionsWindow false
expect scene Hall
quit
