/*
 * Maps hint kinds to a localization key and an activity icon through one static table. Find looks
 * the kind up and hands back a copy of its row, or an empty optional when there is none, which
 * tells the caller to show no label. Kinds that belong to one activity share an icon, and some
 * share the key as well.
 */
#include "tutorial/TutorialLabelTexts.h"

#include <unordered_map>

namespace Tutorial {

namespace {

using Core::Catalogues::EActivityIcon;

// The table is built on the first call and kept until the program ends, so a lookup does not
// depend on the order in which source files initialize their globals. The language runs that
// construction once, even if several threads arrive together.
const std::unordered_map<ETutorial, TutorialLabelText>& Table()
{
    // A kind must have one row only: a duplicate key in the list is dropped without an error. Six
    // kinds have no row: InteriorElementsBrush, InteriorElementsCloth, ReplaceWindowHammer,
    // ReplaceWindowInsert, ContinueButton and OpenSingleChest. Keys cannot be built from the
    // enumerator names; SeatsVacuumWater, for instance, uses "detailing_tutorial_seats_water".
    static const std::unordered_map<ETutorial, TutorialLabelText> table{
        {ETutorial::CarLightsSpray, {"detailing_tutorial_clean_lights", EActivityIcon::CleanLights}},
        {ETutorial::CarLightsPolisher, {"detailing_tutorial_clean_lights", EActivityIcon::CleanLights}},
        {ETutorial::CarMirrorsSpray, {"detailing_tutorial_clean_mirrors", EActivityIcon::CleanMirrors}},
        {ETutorial::CarMirrorsCloth, {"detailing_tutorial_clean_mirrors", EActivityIcon::CleanMirrors}},
        {ETutorial::InteriorElementsFoam, {"detailing_tutorial_clean_steering_wheel", EActivityIcon::CleanInteriorElements}},
        {ETutorial::MatsFoam, {"detailing_tutorial_mats_foam", EActivityIcon::CleanMats}},
        {ETutorial::MatsPad, {"detailing_tutorial_mats_pad", EActivityIcon::CleanMats}},
        {ETutorial::MatsWater, {"detailing_tutorial_mats_water", EActivityIcon::CleanMats}},
        {ETutorial::SeatsFoam, {"detailing_tutorial_seats_foam", EActivityIcon::CleanSeats}},
        {ETutorial::SeatsPad, {"detailing_tutorial_seats_pad", EActivityIcon::CleanSeats}},
        {ETutorial::SeatsVacuumWater, {"detailing_tutorial_seats_water", EActivityIcon::CleanSeats}},
        {ETutorial::SeatsSandpaper, {"detailing_tutorial_seats_sandpaper", EActivityIcon::CleanSeats}},
        {ETutorial::SeatsPaint, {"detailing_tutorial_seats_paint", EActivityIcon::CleanSeats}},
        {ETutorial::WheelsBrushRimHoles, {"detailing_tutorial_wheels_brush_rim_holes", EActivityIcon::CleanWheels}},
        {ETutorial::WheelsBrushFender, {"detailing_tutorial_wheels_brush_fender", EActivityIcon::CleanWheels}},
        {ETutorial::WheelsSpray, {"detailing_tutorial_wheels_spray", EActivityIcon::CleanWheels}},
        {ETutorial::WheelsBrush, {"detailing_tutorial_wheels_brush", EActivityIcon::CleanWheels}},
        {ETutorial::WindowsSpray, {"detailing_tutorial_windows_spray", EActivityIcon::CleanWindows}},
        {ETutorial::WindowsCloth, {"detailing_tutorial_windows_cloth", EActivityIcon::CleanWindows}},
        {ETutorial::TrashCan, {"detailing_tutorial_trashcan", EActivityIcon::CollectTrash}},
        {ETutorial::FoamEmitter, {"detailing_tutorial_foamemitter", EActivityIcon::FoamEmitter}},
        // Taking out and putting back say what the job moves; the key is picked from the job.
        {ETutorial::InteriorAssembly, {"detailing_tutorial_assembly_all", EActivityIcon::InteriorAssembly}},
        {ETutorial::InteriorDisassembly, {"detailing_tutorial_disassembly_all", EActivityIcon::InteriorDisassembly}},
        {ETutorial::VacuumCleaner, {"detailing_tutorial_vacuumcleaner", EActivityIcon::VacuumCleaner}},
        {ETutorial::PressureWasher, {"detailing_tutorial_pressurewasher", EActivityIcon::PressureWasher}},
        {ETutorial::HardDirtPolisher, {"detailing_tutorial_harddirt", EActivityIcon::HardDirtPolisher}},
        {ETutorial::ScratchesLamp, {"detailing_tutorial_scratches_lamp", EActivityIcon::RemoveScratches}},
        {ETutorial::ScratchesPolisher, {"detailing_tutorial_scratches_polisher", EActivityIcon::RemoveScratches}},
        {ETutorial::WipeWater, {"detailing_tutorial_wipewater", EActivityIcon::WaterWipe}},
        {ETutorial::PhotoModeRotateCamera, {"drag_to_rotate_camera", EActivityIcon::Photo}},
    };
    return table;
}

} // namespace

std::optional<TutorialLabelText> TutorialLabelTexts::Find(ETutorial tutorial)
{
    // The iterator is compared with end() before use, so a kind without a row is an ordinary
    // result and not an exception.
    const auto found = Table().find(tutorial);
    if (found == Table().end())
        return std::nullopt;
    // The row is copied into the optional, so a caller that replaces Key for its job does not
    // alter later lookups.
    return found->second;
}

} // namespace Tutorial
