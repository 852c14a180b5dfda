# The start-up preloader hands over to the main menu, whose timer shows the banner.
expect scene Preloader
wait 1
expect scene MainMenu
expect active Banner false
expect pixel @MenuCanvas 203050
wait 1.5
expect active Banner true
# The banner is a square of two world units at the centre of the screen (the menu's overlay
# canvas covers the screen).
expect pixel @Banner E03020
expect pixel @Banner:0.5,0.85 E03020
expect pixel @MenuCanvas:0.5,0.63 203050
expect pixel @MenuCanvas:0.005,0.005 203050
# A tap on the banner's collider reaches its TapRelay, which shows "Tapped"; one beside it does not.
tap @MenuCanvas:0.1,0.05
expect active Tapped false
tap @Banner
expect active Tapped true
quit
