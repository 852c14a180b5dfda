# The developer overlay: hidden at start on this unlisted device of a release build; the
# gesture sequence (up, up, down, down, left, right, left, right, tap, tap) shows it, its tool bar
# opens the general report and the log viewer, and the sequence hides it again.
expect scene Preloader
wait 1.5
expect scene MainMenu
expect active CheatService(Clone)/Canvas false
expect pref Qw7Rt2Yu9Io4Pa6Sd 0
drag @CheatService(Clone)/Access:0.5,0.62 @CheatService(Clone)/Access:0.5,0.85 0.2
drag @CheatService(Clone)/Access:0.5,0.62 @CheatService(Clone)/Access:0.5,0.85 0.2
drag @CheatService(Clone)/Access:0.5,0.85 @CheatService(Clone)/Access:0.5,0.62 0.2
drag @CheatService(Clone)/Access:0.5,0.85 @CheatService(Clone)/Access:0.5,0.62 0.2
drag @CheatService(Clone)/Access:0.8,0.75 @CheatService(Clone)/Access:0.2,0.75 0.2
drag @CheatService(Clone)/Access:0.2,0.75 @CheatService(Clone)/Access:0.8,0.75 0.2
drag @CheatService(Clone)/Access:0.8,0.75 @CheatService(Clone)/Access:0.2,0.75 0.2
drag @CheatService(Clone)/Access:0.2,0.75 @CheatService(Clone)/Access:0.8,0.75 0.2
tap @CheatService(Clone)/Access:0.5,0.75
tap @CheatService(Clone)/Access:0.5,0.75
wait 0.2
expect active CheatService(Clone)/Canvas true
expect pref Qw7Rt2Yu9Io4Pa6Sd 1
tap @CheatService(Clone)/Canvas/OpenTools
expect active CheatService(Clone)/Canvas/ToolBar true
# The first tool (General) below the bar's close button.
tap @CheatService(Clone)/Canvas/ToolBar:0.5,0.8715
expect active CheatService(Clone)/Canvas/ToolBar false
expect active CheatService(Clone)/Canvas/Panels/General(Clone) true
tap @CheatService(Clone)/Canvas/Panels/General(Clone)/Close
expect active CheatService(Clone)/Canvas/Panels/General(Clone) false
# The second tool (Log): the viewer captures from its opening on.
tap @CheatService(Clone)/Canvas/OpenTools
tap @CheatService(Clone)/Canvas/ToolBar:0.5,0.793
expect active CheatService(Clone)/Canvas/Panels/Log(Clone) true
tap @CheatService(Clone)/Canvas/Panels/Log(Clone)/Close
# Closed, the viewer still captures: the language switch's lines are there when it opens again.
tap @MenuCanvas/LanguageBar/Ru
tap @CheatService(Clone)/Canvas/OpenTools
tap @CheatService(Clone)/Canvas/ToolBar:0.5,0.793
expect active CheatService(Clone)/Canvas/Panels/Log(Clone)/List/Row(Clone) true
tap @CheatService(Clone)/Canvas/Panels/Log(Clone)/Close
tap @MenuCanvas/LanguageBar/En
drag @CheatService(Clone)/Access:0.5,0.62 @CheatService(Clone)/Access:0.5,0.85 0.2
drag @CheatService(Clone)/Access:0.5,0.62 @CheatService(Clone)/Access:0.5,0.85 0.2
drag @CheatService(Clone)/Access:0.5,0.85 @CheatService(Clone)/Access:0.5,0.62 0.2
drag @CheatService(Clone)/Access:0.5,0.85 @CheatService(Clone)/Access:0.5,0.62 0.2
drag @CheatService(Clone)/Access:0.8,0.75 @CheatService(Clone)/Access:0.2,0.75 0.2
drag @CheatService(Clone)/Access:0.2,0.75 @CheatService(Clone)/Access:0.8,0.75 0.2
drag @CheatService(Clone)/Access:0.8,0.75 @CheatService(Clone)/Access:0.2,0.75 0.2
drag @CheatService(Clone)/Access:0.2,0.75 @CheatService(Clone)/Access:0.8,0.75 0.2
tap @CheatService(Clone)/Access:0.5,0.75
tap @CheatService(Clone)/Access:0.5,0.75
wait 0.2
expect active CheatService(Clone)/Canvas false
expect pref Qw7Rt2Yu9Io4Pa6Sd 0
quit
