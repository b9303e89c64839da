#pragma once
// Whether each guardian of a grades file before 12 accepted teachers'
// e-mails: the guardians' stored form fills it, by the guardian's stored
// ident, and the student-guardian relations of the same file read it back.

#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QHash>

#include <cstdint>

namespace vsm {

inline constexpr char16_t NomConvertisseurRespAccepteEMailProf[] = u"ResponsableAccepteEMailProf";

class TConvertisseurRespAccepteEMailProf : public TObjetInterfacable {
public:
    TConvertisseurRespAccepteEMailProf() : TObjetInterfacable(true) {}

    // An ident already present raises EListError.
    void AjouterTranslation(uint32_t AValeur, bool AAccepteEMail);
    // Adds or replaces: a guardian read again (a command replayed after its
    // record) keeps its latest consent.
    void ModifierTranslation(uint32_t AValeur, bool AAccepteEMail) {
        FDictionnaireAccepteEMail.insert(AValeur, AAccepteEMail);
    }
    // False for an ident never added.
    bool Translater(uint32_t AValeur) const { return FDictionnaireAccepteEMail.value(AValeur, false); }

private:
    QHash<uint32_t, bool> FDictionnaireAccepteEMail;
};

} // namespace vsm
