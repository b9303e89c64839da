#pragma once
// How a student-guardian relation is worded.

#include "core/journal/ChainesRessources.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TRequetesVisuResponsable;
class TXiRelationEleveResponsable;
struct TypeRelationEleveResponsable;

inline constexpr TChaineRessource RS_RequetesVisuRelationEleveResponsable_Premier{
    "RS_RequetesVisuRelationEleveResponsable_Premier", u"1er responsable"};
inline constexpr TChaineRessource RS_RequetesVisuRelationEleveResponsable_Second{
    "RS_RequetesVisuRelationEleveResponsable_Second", u"2nd responsable"};
inline constexpr TChaineRessource RS_RequetesVisuRelationEleveResponsable_Autre{
    "RS_RequetesVisuRelationEleveResponsable_Autre", u"responsable"};

class TRequetesVisuRelationEleveResponsable : public TRequetesVisu {
public:
    TRequetesVisuRelationEleveResponsable(TBaseXi* ABase, TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                                          TRequetesVisuResponsable* ARequetesVisuResponsable);

    // "1er responsable", "2nd responsable", else "responsable".
    void LibelleResponsableLegal(const TypeRelationEleveResponsable& ARelation, QString& ATexte) const;

private:
    TXiRelationEleveResponsable* FXiRelationEleveResponsable;
    TRequetesVisuResponsable* FRequetesVisuResponsable;
};

} // namespace vsm
