# The start-up preloader hands over to the main menu, whose timer shows the banner.
expect scene Preloader
wait 1
expect scene MainMenu
expect active Banner false
expect pixel 540 960 203050
wait 1.5
expect active Banner true
# The banner is a 200x200-unit square at the centre: the camera shows 10 units over 1920 px.
expect pixel 540 960 E03020
expect pixel 540 1100 E03020
expect pixel 540 1200 203050
expect pixel 5 5 203050
# A tap on the banner's collider reaches its TapRelay, which shows "Tapped"; one beside it does not.
tap 100 100
expect active Tapped false
tap @Banner
expect active Tapped true
quit
