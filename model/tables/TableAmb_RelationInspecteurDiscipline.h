#pragma once
// The disciplines each educational inspector covers, a discipline at most
// once per inspector.

#include "model/tables/decl/EtiquettesCoursEtInspecteurs.h"

#include <QtCore/QString>

namespace vsm {

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
public:
    using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

    // The relation of that pair; 0 when none.
    uint32_t GetNumero(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline);
    // The relations of an inspector, by discipline.
    TCardinalDynArray ListerParInspecteur(uint32_t ANumeroInspecteur);
    // The relations of a discipline, by inspector.
    TCardinalDynArray ListerParDiscipline(uint32_t ANumeroDiscipline);
    // The disciplines of an inspector, in discipline order.
    TCardinalDynArray ListerDisciplinesDInspecteur(uint32_t ANumeroInspecteur);
    // The display labels of the inspector's disciplines (the label, else the
    // short name) in that order, joined by ASeparateur; empty when none.
    QString GetLibellesDisciplines(uint32_t ANumeroInspecteur, const QString& ASeparateur);
};

} // namespace vsm
