# The menu's "?" opens a two-page how-to: Next turns the page, Got it closes it and brings the
# "?" back.
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/En
wait 1
expect active MenuCanvas/Help/SafeArea/HelpButton true
expect active MenuCanvas/Help/Page1 false
expect active MenuCanvas/Help/Page2 false
tap @MenuCanvas/Help/SafeArea/HelpButton
expect active MenuCanvas/Help/Page1 true
expect active MenuCanvas/Help/SafeArea/HelpButton false
expect text MenuCanvas/Help/Page1/Panel/Next/Label Next
wait 1
tap @MenuCanvas/Help/Page1/Panel/Next
expect active MenuCanvas/Help/Page1 false
expect active MenuCanvas/Help/Page2 true
wait 1
tap @MenuCanvas/Help/Page2/Panel/Close
expect active MenuCanvas/Help/Page2 false
expect active MenuCanvas/Help/SafeArea/HelpButton true
quit
