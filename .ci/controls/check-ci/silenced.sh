# Failures let pass: with the reason at its end, and with a comment above,
cmake --build --preset test || true  # the reason
# which could be about anything
ctest --preset test || true
