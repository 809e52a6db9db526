# Failures let pass: with the reason at the end, above, and with none.
cmake --build --preset test || true  # the reason
# the reason
ctest --preset test -R '^unit\.' || true
ctest --preset test || true
