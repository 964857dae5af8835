// The two services the clock asks of the system's sound: is there an output device at all,
// and the master mute of the speakers.
#pragma once

// True when the system offers at least one audio output device. Needs a QCoreApplication
// (or one of its subclasses) to exist.
bool hasSoundCard();

// Mutes (true) or unmutes (false) the speakers. On any failure throws GeneralError
// "SetMasterMuteValue failure, multimedia system error #<n>", n being the sound system's own
// error number; the mute state is then as it was. Never blocks for more than about two seconds.
void setMasterMute(bool mute);

// Whether the speakers are muted now, by this program or anyone else. On any failure throws
// GeneralError "GetMasterMuteValue failure, multimedia system error #<n>". Never blocks for
// more than about two seconds.
bool masterMute();
