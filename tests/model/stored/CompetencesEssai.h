#pragma once
// Stages and pillars of the competence framework, made for the stored-form
// tests: the code, its order and a label from the code.

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"

#include <QtCore/QString>

namespace vsm::essai {

inline uint32_t CreerPalier(TBaseXiAmb& ABase, const QString& ACode, int32_t AOrdre) {
    TypePalier p;
    ABase.Xi<TXiPalier>().InitialiserArticle(p);
    p.Code = ACode;
    p.Libelle = QStringLiteral("Palier ") + ACode;
    p.Ordre = AOrdre;
    return ABase.Xi<TXiPalier>().Creer(p);
}

inline uint32_t CreerPilier(TBaseXiAmb& ABase, const QString& ACode, int32_t AOrdre) {
    TypePilierDeCompetence p;
    ABase.Xi<TXiPilierDeCompetence>().InitialiserArticle(p);
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return ABase.Xi<TXiPilierDeCompetence>().Creer(p);
}

} // namespace vsm::essai
