#pragma once
// The priority of a resource (by kind and number) for the rooms of a room
// group: one priority per group and resource; several resources may share a
// priority value. The built-in room is never a room group here. A new
// priority is that of a class.

#include "model/tables/decl/PreferencesEmploiDuTemps.h"

namespace vsm {

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
public:
    using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;

    void InitialiserArticleVide(TypePrioriteRessourceGroupeDeSalles& AArticle) override;
    // The resource in the table of its kind; 0 refused.
    void DeclarerReferences() override;
    // The built-in room as a room group.
    void DeclarerValeursInterdites() override;
};

} // namespace vsm
