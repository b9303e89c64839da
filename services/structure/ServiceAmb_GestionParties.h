#pragma once
// The refusals of the links between class parts. Each names the two parts
// concerned (and, for some, the groups or courses that prevent the link) and
// crosses a service boundary by the stable identities of those articles:
// the reader finds the tables by their stored names in its own base and turns
// the identities back into its article numbers. The message is the refusal's
// text followed by " (<part 1> et <part 2>)".
// DeclarerExceptionsGestionParties makes the classes known for reading back
// and runs once when the module starts.

#include "core/meta/ExceptionSerialisable.h"

#include <vector>

namespace vsm {

class TXiClientServeur_;

class EErreurLienParties : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurLienParties)
public:
    EErreurLienParties() = default;
    // ATablePartie is the base's class-part table (not owned).
    EErreurLienParties(const QString& ATexte, TXiClientServeur_* ATablePartie, uint32_t APartie1, uint32_t APartie2);

    TXiClientServeur_* FTablePartie = nullptr;
    uint32_t FPartie1 = 0;
    uint32_t FPartie2 = 0;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurLienParties, EExceptionSerialisable)

// The link is refused because of groups both parts belong to.
class EErreurLienPartiesGroupeCommun : public EErreurLienParties {
    VSM_EXCEPTION_SERIALISABLE(EErreurLienPartiesGroupeCommun)
public:
    EErreurLienPartiesGroupeCommun() = default;
    EErreurLienPartiesGroupeCommun(TXiClientServeur_* ATablePartie, uint32_t APartie1, uint32_t APartie2,
                                   TXiClientServeur_* ATableGroupe, std::vector<uint32_t> AGroupesGenants);
    static QString Texte() { return QStringLiteral("Impossible de lier des parties ayant des groupes communs"); }

    TXiClientServeur_* FTableGroupe = nullptr;
    std::vector<uint32_t> GroupesGenants;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurLienPartiesGroupeCommun, EErreurLienParties)

// The base of the refusals because of courses of the two parts.
class EErreurLienPartiesCours : public EErreurLienParties {
    VSM_EXCEPTION_SERIALISABLE(EErreurLienPartiesCours)
public:
    EErreurLienPartiesCours() = default;
    EErreurLienPartiesCours(const QString& ATexte, TXiClientServeur_* ATablePartie, uint32_t APartie1,
                            uint32_t APartie2, TXiClientServeur_* ATableCours, std::vector<uint32_t> ACoursGenants);

    TXiClientServeur_* FTableCours = nullptr;
    std::vector<uint32_t> CoursGenants;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurLienPartiesCours, EErreurLienParties)

// A refusal that carries nothing but the two parts, with its own text.
#define VSM_ERREUR_LIEN_PARTIES(EName, EBase, ATexte)                                                                  \
    class EName : public EBase {                                                                                       \
        VSM_EXCEPTION_SERIALISABLE(EName)                                                                              \
    public:                                                                                                            \
        EName() = default;                                                                                             \
        EName(TXiClientServeur_* ATablePartie, uint32_t APartie1, uint32_t APartie2)                                   \
            : EBase(Texte(), ATablePartie, APartie1, APartie2) {}                                                      \
        static QString Texte() { return QStringLiteral(ATexte); }                                                      \
    };                                                                                                                 \
    VSM_DEFINIR_EXCEPTION_SERIALISABLE(EName, EBase)

// A course refusal: the two parts and the courses in the way.
#define VSM_ERREUR_LIEN_PARTIES_COURS(EName, ATexte)                                                                   \
    class EName : public EErreurLienPartiesCours {                                                                     \
        VSM_EXCEPTION_SERIALISABLE(EName)                                                                              \
    public:                                                                                                            \
        EName() = default;                                                                                             \
        EName(TXiClientServeur_* ATablePartie, uint32_t APartie1, uint32_t APartie2, TXiClientServeur_* ATableCours,   \
              std::vector<uint32_t> ACoursGenants)                                                                     \
            : EErreurLienPartiesCours(Texte(), ATablePartie, APartie1, APartie2, ATableCours,                          \
                                      std::move(ACoursGenants)) {}                                                     \
        static QString Texte() { return QStringLiteral(ATexte); }                                                      \
    };                                                                                                                 \
    VSM_DEFINIR_EXCEPTION_SERIALISABLE(EName, EErreurLienPartiesCours)

VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesMemePartie, EErreurLienParties,
                        "Impossible de lier une partie avec elle-même")
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiespasMemeClasse, EErreurLienParties,
                        "Impossible de liées des parties de classes différentes")
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesGAEV, EErreurLienParties,
                        "On ne peut pas lier 2 parties GAEV d'une même partition")
VSM_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxCommuns,
                              "Impossible de lier deux parties ayant des cours en commun")
VSM_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxSimultannes,
                              "Impossible de lier deux parties ayant des cours en même temps")
VSM_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsCommuns,
                              "Impossible de lier deux parties ayant des cours de substitution en commun")
VSM_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsSimultannes,
                              "Impossible de lier deux parties ayant des cours de substitution en même temps, ou un "
                              "cours de substitution en même temps qu'un cours normal")
VSM_ERREUR_LIEN_PARTIES(EErreurSuppressionLienPartiesGAEV, EErreurLienParties,
                        "Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV avec une autre "
                        "partie de sa classe (hors partition)")
VSM_ERREUR_LIEN_PARTIES(EErreurSuppressionLienPartiesElevesCommuns, EErreurLienParties,
                        "Impossible de supprimer ou rendre non obligatoire un lien entre parties ayant des élèves en "
                        "commun")
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesObligatoireSansElevesCommuns, EErreurLienParties,
                        "2 parties non GAEV ne doivent pas avoir de lien obligatoire si elles n'ont aucun élève en "
                        "commun ou si on ne gère pas les élèves")
// The one refusal a caller may ignore: unlinking parts that are not linked.
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesInexistants, EErreurLienParties,
                        "Les 2 parties ne sont pas liées, cette exception peut être ignorée")
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesAsymetrique, EErreurLienParties,
                        "Le lien entre les parties ne sont pas symétriques")
VSM_ERREUR_LIEN_PARTIES(EErreurLienPartiesTropLiens, EErreurLienParties, "Trop de liens entre les parties")

#undef VSM_ERREUR_LIEN_PARTIES
#undef VSM_ERREUR_LIEN_PARTIES_COURS

void DeclarerExceptionsGestionParties();

} // namespace vsm
