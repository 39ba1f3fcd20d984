# What a distributor may set: cmake -DNAME=value. The game reads them from build_settings.hpp.

# Saves are unreadable to a build with another key or vector.
set(QUILLMERE_CIPHER_KEY "Qv7pLm2XwT9cKd4N" CACHE STRING "AES key of the save, 16 ASCII characters")
set(QUILLMERE_CIPHER_IV "Ht5wZe8RbQ1yUo6F" CACHE STRING "AES vector of the save, 16 ASCII characters")

set(QUILLMERE_SERVER "http://127.0.0.1:8629/" CACHE STRING "Base address of the game server")
set(QUILLMERE_FALLBACK_SERVER "http://127.0.0.1:8629/" CACHE STRING "Asked for the time when the server fails")
set(QUILLMERE_STORE_URL "https://store.example.com/quillmere" CACHE STRING "The game's store page")
set(QUILLMERE_PELLWICK_URL "https://store.example.com/pellwick" CACHE STRING "Store page of our other game")
set(QUILLMERE_SUPPORT_MAIL "support@example.com" CACHE STRING "Where error reports are mailed")

option(QUILLMERE_CONSOLE "Put the log console in the main scene" OFF)
option(QUILLMERE_WERROR "Treat warnings as errors" OFF)
option(QUILLMERE_SANITIZE "Build with ASan and UBSan" OFF)
