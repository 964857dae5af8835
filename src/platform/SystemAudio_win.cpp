// The master mute on Windows: the mute control of the speakers line of mixer device 0.
#include "platform/SystemAudio.h"

#include "base/GeneralError.h"

#include <windows.h>

#include <mmsystem.h>

// Finds the mute control of the speakers destination line of the given mixer device;
// returns the multimedia result code, MMSYSERR_NOERROR on success.
MMRESULT masterMuteControl(UINT mixerId, MIXERCONTROLW *control) {
    // The device number itself stands in the handle's place; with MIXER_OBJECTF_MIXER in the flags
    // below, the calls read it as a mixer id, so no mixer is opened or closed.
    const auto mixer = reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(mixerId));

    MIXERLINEW line{};
    line.cbStruct = sizeof line;
    // With MIXER_GETLINEINFOF_COMPONENTTYPE the lookup goes by this type, so the speakers
    // destination is found whatever its line id; its id then selects the controls below.
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    MMRESULT r =
        mixerGetLineInfoW(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE | MIXER_OBJECTF_MIXER);
    if (r != MMSYSERR_NOERROR)
        return r;

    MIXERLINECONTROLSW controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUTE;
    // One control of the mute type, written straight into the caller's structure; cbmxctrl gives
    // the size of that one entry.
    controls.cControls = 1;
    controls.cbmxctrl = sizeof(MIXERCONTROLW);
    controls.pamxctrl = control;
    return mixerGetLineControlsW(mixer, &controls,
                                 MIXER_GETLINECONTROLSF_ONEBYTYPE | MIXER_OBJECTF_MIXER);
}

// Finds the mute control, then sets one value for it; either failure ends in the same throw, with
// the code of the step that failed.
void setMasterMute(bool mute) {
    MIXERCONTROLW control{};
    MMRESULT r = masterMuteControl(0, &control);
    if (r == MMSYSERR_NOERROR) {
        MIXERCONTROLDETAILS_BOOLEAN value{};
        // Muted is every bit set and unmuted is zero; a single channel (cChannels 1) sets the
        // control as a whole.
        value.fValue = mute ? static_cast<LONG>(0xFFFFFFFF) : 0;
        MIXERCONTROLDETAILS details{};
        details.cbStruct = sizeof details;
        details.dwControlID = control.dwControlID;
        details.cChannels = 1;
        details.cMultipleItems = 0;
        details.cbDetails = sizeof value;
        details.paDetails = &value;
        r = mixerSetControlDetails(reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(0)), &details,
                                   MIXER_SETCONTROLDETAILSF_VALUE | MIXER_OBJECTF_MIXER);
    }
    // r holds the lookup's code when the lookup failed, otherwise the set call's code.
    if (r != MMSYSERR_NOERROR)
        throw GeneralError(
            QStringLiteral("SetMasterMuteValue failure, multimedia system error #%1").arg(r));
}

bool masterMute() {
    MIXERCONTROLW control{};
    // Declared outside the branch so that the return below can read what the get call wrote.
    MIXERCONTROLDETAILS_BOOLEAN value{};
    MMRESULT r = masterMuteControl(0, &control);
    if (r == MMSYSERR_NOERROR) {
        MIXERCONTROLDETAILS details{};
        details.cbStruct = sizeof details;
        details.dwControlID = control.dwControlID;
        details.cChannels = 1;
        details.cMultipleItems = 0;
        details.cbDetails = sizeof value;
        details.paDetails = &value;
        r = mixerGetControlDetailsW(reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(0)), &details,
                                    MIXER_GETCONTROLDETAILSF_VALUE | MIXER_OBJECTF_MIXER);
    }
    if (r != MMSYSERR_NOERROR)
        throw GeneralError(
            QStringLiteral("GetMasterMuteValue failure, multimedia system error #%1").arg(r));
    // Any nonzero value counts as muted.
    return value.fValue != 0;
}
