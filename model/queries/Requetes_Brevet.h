#pragma once
// The subjects a student takes under a meta-subject (the language chosen
// under a language meta-subject, for instance), and their labels as one text
// for the national-exam sheet.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TParametresAnnee;
class TRequetesServiceNotation;
class TXiMatiere;
class TXiRelationMetaMatiereEleve;
class TXiService;

class TRequetesBrevet : public TRequetesXi {
public:
    TRequetesBrevet(TBaseXi* ABase, TXiRelationMetaMatiereEleve* AXiRelationMetaMatiereEleve, TXiService* AXiService,
                    TXiMatiere* AXiMatiere, TParametresAnnee* AParametresAnnee,
                    TRequetesServiceNotation* ARequetesServiceNotation);

    // Ascending, without duplicates; with AVerifier only the subjects the
    // student follows in a subject service over the year.
    void GetMatieresDEleveSousMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve, bool AVerifier,
                                          TCardinalDynArray& AMatieres) const;
    bool EstMatiereSuivieParEleve(uint32_t AMatiere, uint32_t AEleve) const;
    // The labels joined by ", ", the first one with an upper-case initial.
    void GetLibelleMatieresDEleveSousMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve, bool AVerifier,
                                                 QString& AText) const;

private:
    TXiRelationMetaMatiereEleve* FXiRelationMetaMatiereEleve;
    TXiService* FXiService;
    TXiMatiere* FXiMatiere;
    TParametresAnnee* FParametresAnnee;
    TRequetesServiceNotation* FRequetesServiceNotation;
};

} // namespace vsm
