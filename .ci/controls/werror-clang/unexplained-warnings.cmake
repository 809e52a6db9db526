# Planted: a warning list that turns two warnings off, one of them with its
# reason.
set(PLANTED_WARNINGS
    -Weverything
    -Wno-padded   # padding inside a class is layout, not a fault
    -Wno-shadow
)
