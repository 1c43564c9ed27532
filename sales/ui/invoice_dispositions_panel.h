#pragma once
// The invoice's delivery dispositions: "I&ncarca dispozitii de livrare" opens
// the dispositions register as its picker (disabled while that register does
// not exist), "&Dispozitii incarcate" shows the panel of the dispositions
// taken over, whose menu "Sterge dispozitia ..." gives one back.

#include "platform/ui/floating_panel.h"
#include "shell/commands/services.h"

class QBoxLayout;

namespace platform::ui { class Grid; }

namespace sales {

class TForm41;

class PanouDispozitii : public platform::ui::FloatingPanel {
public:
    explicit PanouDispozitii(TForm41& w);
    // VizualizareDispozitiiIncarcate
    void VizualizareDispozitiiIncarcate();
    platform::ui::Grid* grila;
};

// The two buttons of the goods tab, added to `bara`.
void butoaneDispozitii(TForm41& w, shell::Services& s, QBoxLayout* bara);
// Mode 1 of the dispositions register: the chosen dispositions taken over.
void inregistreazaPreluareDispozitii(shell::Services& s);

} // namespace sales
