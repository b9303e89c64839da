#include "model/settings/ParametresRessources.h"

#include "model/settings/ParametresSelonPays.h"

namespace vsm {

namespace {

// One member of the class-part naming: its short name and where it lies.
struct TypeMembreChaine {
    const char* Nom;
    QString TypeNommagePartie::*Champ;
};
struct TypeMembreBooleen {
    const char* Nom;
    bool TypeNommagePartie::*Champ;
};

const TypeMembreBooleen MembresBooleens[] = {
    {"PrefAvecClasse", &TypeNommagePartie::FPrefixerAvecClasse},
    {"PrefAvecMatiere", &TypeNommagePartie::FPrefixerAvecMatiere},
    {"PrefPartiesDblAvecClasse", &TypeNommagePartie::FPrefixerPartiesDblAvecClasse},
};
const TypeMembreChaine MembresChaines[] = {
    {"PrefStd", &TypeNommagePartie::FPrefixeStd},
    {"NomPartFille", &TypeNommagePartie::FNomPartieFille},
    {"NomPartGars", &TypeNommagePartie::FNomPartieGarcon},
    {"NomPart1Tiers", &TypeNommagePartie::FNomPartie1Tiers},
    {"NomPart2Tiers", &TypeNommagePartie::FNomPartie2Tiers},
    {"PartitionDed", &TypeNommagePartie::FPartitionDedoublement},
    {"PartitionUnTiers2Tiers", &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {"PartitionGarsFilles", &TypeNommagePartie::FPartitionGarconsFilles},
    {"PartitionArb", &TypeNommagePartie::FPartitionArbitraire},
    {"PrefSuffPartiesDebl", &TypeNommagePartie::FSuffixePartiesDbl},
};

const QString NomPattern = QStringLiteral("PatternNom");
const QString NomSuffixe = QStringLiteral("SuffixeNom");

} // namespace

TypeNommagePartie TypeNommagePartie::ParDefaut() {
    const QString marque = QString::fromUtf16(cMarqueNumeroPartie);
    TypeNommagePartie n;
    n.FPrefixerAvecClasse = true;
    n.FPrefixerAvecMatiere = true;
    n.FPrefixeStd = QStringLiteral("P") + marque;
    n.FNomPartieFille = QStringLiteral("Filles");
    n.FNomPartieGarcon = QStringLiteral("Garçons");
    n.FNomPartie1Tiers = QStringLiteral("1Tiers");
    n.FNomPartie2Tiers = QStringLiteral("2Tiers");
    n.FPartitionDedoublement = QStringLiteral("Dédoublement");
    n.FPartitionUnTiersDeuxTiers = QStringLiteral("UnTiersDeuxTiers");
    n.FPartitionGarconsFilles = QStringLiteral("Fille/Garçon");
    n.FPartitionArbitraire = QStringLiteral("Partition");
    n.FPrefixerPartiesDblAvecClasse = true;
    n.FSuffixePartiesDbl = QStringLiteral("P.") + marque;
    return n;
}

void TParametresRessources::Initialiser() {
    FNommageParties = TypeNommagePartie::ParDefaut();
    FNommageGroupes = TypeNommageGroupe();
    FQuotiteProfesseurParDefaut = ParametresSelonPays().QuotiteProfesseurParDefautDef.FValeur;
}

void TParametresRessources::SetNommageParties(const TypeNommagePartie& AValeur) {
    TGroupeModifie groupe;
    for (const TypeMembreBooleen& m : MembresBooleens)
        groupe.Booleen(QString::fromLatin1(m.Nom), FNommageParties.*m.Champ, AValeur.*m.Champ);
    for (const TypeMembreChaine& m : MembresChaines)
        groupe.Chaine(QString::fromLatin1(m.Nom), FNommageParties.*m.Champ, AValeur.*m.Champ);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FNommageParties = AValeur;
    JournaliserGroupe(cIndexNommageParties, groupe);
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& AValeur) {
    TGroupeModifie groupe;
    groupe.Cardinal(NomPattern, TypeNommageGroupe::PatternEnCardinal(FNommageGroupes.PatternNom),
                    TypeNommageGroupe::PatternEnCardinal(AValeur.PatternNom));
    groupe.Chaine(NomSuffixe, FNommageGroupes.SuffixeNom, AValeur.SuffixeNom);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FNommageGroupes = AValeur;
    JournaliserGroupe(cIndexNommageGroupes, groupe);
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(TypeDuree AValeur) {
    ChangerReal(FQuotiteProfesseurParDefaut, AValeur.FValeur, cIndexQuotiteProfesseurParDefaut);
}

void TParametresRessources::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexNommageParties: {
        TypeNommagePartie n = FNommageParties;
        for (const TypeMembreBooleen& m : MembresBooleens)
            AParametres.TryGetBoolean(QString::fromLatin1(m.Nom), n.*m.Champ);
        for (const TypeMembreChaine& m : MembresChaines)
            AParametres.TryGetChaine(QString::fromLatin1(m.Nom), n.*m.Champ);
        SetNommageParties(n);
        break;
    }
    case cIndexNommageGroupes: {
        TypeNommageGroupe n = FNommageGroupes;
        uint32_t pattern = 0;
        if (AParametres.TryGetCardinal(NomPattern, pattern))
            n.PatternNom = TypeNommageGroupe::CardinalEnPattern(pattern);
        AParametres.TryGetChaine(NomSuffixe, n.SuffixeNom);
        SetNommageGroupes(n);
        break;
    }
    case cIndexQuotiteProfesseurParDefaut:
        SetQuotiteProfesseurParDefaut(TypeDuree(AParametres.GetReal(QString())));
        break;
    default:
        break;
    }
}

} // namespace vsm
