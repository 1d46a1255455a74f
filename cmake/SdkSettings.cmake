# The publisher SDK's build settings; see docs/sdk.md. The defaults are placeholders and name no service.
set(PX_IDENTIFIERS_SALT "tidehaul-development-config-salt" CACHE STRING "32 characters: salts the hash of pxsdk-config.json")
set(PX_EVENT_SALT "tidehaul-events-salt" CACHE STRING "20 characters: salts the hash of each event record")
set(PX_CURRENCY_ACCESS_KEY "00000000000000000000000000000000" CACHE STRING "32 hexadecimal digits: the currency service's key")
set(PX_PAGES_HOST "" CACHE STRING "Serves /policy.html and /terms.html, as in https://example.com")
set(PX_GEOLOCATION_HOST "" CACHE STRING "Serves /json")
set(PX_WORLD_TIME_HOST "" CACHE STRING "Serves /api/timezone/Etc/UTC")
set(PX_CURRENCY_HOST "" CACHE STRING "Serves /currency/DATE/")

foreach(setting IDENTIFIERS_SALT EVENT_SALT CURRENCY_ACCESS_KEY PAGES_HOST GEOLOCATION_HOST WORLD_TIME_HOST CURRENCY_HOST)
    set_property(SOURCE Packages/com.px.sdk.core.utils/PXSettings.cpp
        APPEND PROPERTY COMPILE_DEFINITIONS PX_${setting}="${PX_${setting}}")
endforeach()
