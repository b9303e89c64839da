#pragma once
// The store's result classes and the library of ready-made results of the
// school base, with their messages. The results of operations over arrays of
// articles need the store's tables: they live in store/net/ResultatOperationTableau.

#include "core/meta/Resultat.h"

#include <vector>

namespace vsm {

// The store's error result: an error with an empty message.
class TResultatBase : public TErreur_ {
    VSM_OBJET_SERIALISABLE(TResultatBase)
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBase, TErreur_)

// A result class with a constant message.
#define VSM_RESULTAT_MESSAGE(TClasse, TBase, AMessage)                                                                 \
    class TClasse : public TBase {                                                                                     \
        VSM_OBJET_SERIALISABLE(TClasse)                                                                                \
    public:                                                                                                            \
        QString Message() override { return QStringLiteral(AMessage); }                                                \
    };                                                                                                                 \
    VSM_DEFINIR_OBJET_SERIALISABLE(TClasse, TBase)

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
    VSM_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur)
public:
    QString Message() override { return QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs"); }
    bool EstAnnulation() override { return true; }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public IResultatDroitsInsuffisant {
    VSM_INTERFACES(TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant)
    VSM_OBJET_SERIALISABLE(TResultatBaseDroitsInsuffisants)
public:
    QString Message() override { return QStringLiteral("Droits insuffisants"); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)

class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
    VSM_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur)
public:
    QString Message() override { return QStringLiteral("Erreur sur traitement comptabilisée dans les Succes"); }
    bool EstAnnulation() override { return true; }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat)

VSM_RESULTAT_MESSAGE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                     "Erreur(s) lors de la suppression d'un article")
VSM_RESULTAT_MESSAGE(TResultatBaseModificationElementImpossible, TResultatBase, "Modification impossible")
VSM_RESULTAT_MESSAGE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                     "C'est un article par défaut !!")
VSM_RESULTAT_MESSAGE(TResultatLettreOriginaleInexistante, TResultatBase,
                     "Le modèle original de la lettre type est introuvable sur le disque.")
VSM_RESULTAT_MESSAGE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                     "Le répertoire contenant les lettres types originales n'existe pas.")
VSM_RESULTAT_MESSAGE(TResultatBaseLoginDejaUtilise, TResultatBase, "Cet identifiant est déjà utilisé !")
VSM_RESULTAT_MESSAGE(TResultatErreurFichierPhoto, TResultat, "Erreur lors de la manipulation d'un fichier photo")
// Declares the entries of every result and exception class of this library, so
// that they can be read back before any of them was written.
void DeclarerClassesResultats();

} // namespace vsm
