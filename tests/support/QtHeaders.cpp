// The owner of the shared precompiled header: its code is the header itself.
