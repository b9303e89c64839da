#include "store/net/ResultatsBase.h"

#include "core/options/OptionsLibrairies.h"

namespace vsm {

QString TResultatBaseArticleInexistant::Message() { return QStringLiteral("Article Inexistant"); }

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Deserialiser(AFormatter, AFormat);
    AFormatter->LireChaine(FInfosIndex);
}

QString TResultatBaseInfosIndex::MessageAvecIndex(const QString& ATexte) {
    if (!AInfosIndex() || !OptionsLibrairies().debug)
        return ATexte;
    const QString nom = NetXi() ? NetXi()->NomTable() : QStringLiteral("???");
    return ATexte + QStringLiteral(": %1 (%2)").arg(FInfosIndex, nom);
}

QString TResultatBaseCreationImpossible::Message() {
    return MessageAvecIndex(QStringLiteral("Cet article existe déjà"));
}

QString TResultatBaseModificationImpossible::Message() {
    return MessageAvecIndex(QStringLiteral("Modification impossible"));
}

QString TResultatBaseSuppressionImpossible::Message() { return QStringLiteral("Suppression impossible"); }

QString TResultatBaseArticleParDefaut::Message() {
    return QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
}

void DeclarerClassesResultatsBase() {
    for (const TClasseObjetSerialisable* c : {
             &TResultatBaseOperationTable::Classe,
             &TResultatBaseArticleInexistant::Classe,
             &TResultatBaseInfosIndex::Classe,
             &TResultatBaseCreationImpossible::Classe,
             &TResultatBaseModificationImpossible::Classe,
             &TResultatBaseSuppressionImpossible::Classe,
             &TResultatBaseArticleParDefaut::Classe,
         })
        TObjetSerialisable::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
