#include "exchange/consistency/VerificateurGroupe.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Groupe.h"

namespace vsm {

namespace {

QString NumeroTexte(uint32_t ANumero) { return QString::number(ANumero); }

QString& NomDe(TypeGroupe& AGroupe, bool ANomTEV) { return ANomTEV ? AGroupe.NomTEV : AGroupe.NomKORVANE; }

// Another group than AExclu bears the name.
bool NomPris(const TXiGroupe& AGroupes, bool ANomTEV, const QString& ANom, uint32_t AExclu) {
    for (uint32_t n : AGroupes.Numeros()) {
        if (n == AExclu)
            continue;
        const TypeGroupe* g = AGroupes.Contenu(n);
        if ((ANomTEV ? g->NomTEV : g->NomKORVANE) == ANom)
            return true;
    }
    return false;
}

} // namespace

// ---- Names -------------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurClesUniquesNomSansTrimDeGroupe::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TXiGroupe& groupes = FBaseAmb->Xi<TXiGroupe>();
    const TypeGroupe* contenu = groupes.Contenu(ANumero);
    if (!contenu)
        return nullptr;
    TypeGroupe g = *contenu;
    const QString nom = NomDe(g, FNomTEV);
    const QString nomSansBlancs = nom.trimmed();
    if (nom == nomSansBlancs)
        return nullptr;
    const QString champ = FNomTEV ? QStringLiteral("NomTEV") : QStringLiteral("NomKORVANE");
    const QString fin = NomPris(groupes, FNomTEV, nomSansBlancs, ANumero) ? QStringLiteral(" existe déjà sans espace")
                                                                          : QStringLiteral(" contient des espaces");
    return GenerationErreurStandard(
        QStringLiteral("Le ") + champ + QStringLiteral(" du groupe numéro ") + NumeroTexte(ANumero) + fin, ANumero);
}

IPtr<IErreur> TVerificateurClesUniquesNomSansTrimDeGroupe::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    TXiGroupe& groupes = FBaseAmb->Xi<TXiGroupe>();
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    const QString champ = FNomTEV ? QStringLiteral("NomTEV") : QStringLiteral("NomKORVANE");
    if (options && options->NombreCorrections == 1) {
        // The group service's rename is written straight into the table.
        TypeGroupe g;
        groupes.LireArticle(ANumero, g);
        const QString base = NomDe(g, FNomTEV).trimmed();
        QString candidat = base;
        // The suffixes run out at "_98", taken without a further lookup.
        for (int suffixe = 1; NomPris(groupes, FNomTEV, candidat, ANumero) && suffixe <= 98; ++suffixe)
            candidat = base + QStringLiteral("_") + QString::number(suffixe);
        NomDe(g, FNomTEV) = candidat;
        groupes.Modifier(ANumero, g);
        ReTester(AOptions);
        return GenerationErreurStandard(QStringLiteral("Correction ") + champ + QStringLiteral(" pour groupe numéro ") +
                                            NumeroTexte(ANumero),
                                        ANumero);
    }
    Arreter(AOptions);
    groupes.Supprimer(ANumero);
    return GenerationErreurStandard(QStringLiteral("Suppression du groupe numéro ") + NumeroTexte(ANumero), ANumero);
}

// ---- Grading kind ------------------------------------------------------------------------------

namespace {

// The kind the group's classes give it; false for a group without class.
bool GenreNotationCalcule(TBaseXiAmb& ABase, uint32_t AGroupe, TypeGenreNotation& AGenre) {
    const TRequetesGroupe& requetes = ABase.Requetes<TRequetesGroupe>();
    TCardinalDynArray classes;
    requetes.GetClassesDeGroupe(AGroupe, classes);
    if (classes.empty())
        return false;
    AGenre = requetes.GetGenreNotationDeGroupe(AGroupe);
    return true;
}

} // namespace

IPtr<IErreur> TVerificateurGenreNotationCalculeeDeGroupe::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeGroupe* g = FBaseAmb->Xi<TXiGroupe>().Contenu(ANumero);
    TypeGenreNotation genre{};
    if (!g || !GenreNotationCalcule(*FBaseAmb, ANumero, genre) || genre == g->GenreNotation)
        return nullptr;
    return GenerationErreurStandard(
        QStringLiteral("GenreNotationCalculee incorrect du groupe numéro ") + NumeroTexte(ANumero), ANumero);
}

IPtr<IErreur> TVerificateurGenreNotationCalculeeDeGroupe::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    TXiGroupe& groupes = FBaseAmb->Xi<TXiGroupe>();
    TypeGenreNotation genre{};
    TypeGroupe g;
    if (!groupes.LireArticleSiExiste(ANumero, g) || !GenreNotationCalcule(*FBaseAmb, ANumero, genre)) {
        Arreter(AOptions);
        return nullptr;
    }
    // The group service's change of grading kind is written straight into the table.
    g.GenreNotation = genre;
    groupes.Modifier(ANumero, g);
    ReTester(AOptions);
    return GenerationErreurStandard(
        QStringLiteral("GenreNotationCalculee affectée au groupe numéro ") + NumeroTexte(ANumero), ANumero);
}

// ---- Verifier -------------------------------------------------------------------------------------

void TVerificateurGroupe_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroNiveau", "NumeroContrat", "NumeroGroupeGEP"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QString::fromLatin1(champ), 0u)));
}

void TVerificateurGroupe::AjouterVerificateurs() {
    TVerificateurGroupe_Base::AjouterVerificateurs();
    // The contract check and the linked-parts check are not run: the contract
    // query and the group and course services they need are not available here.
    AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesNomTEVSansTrimDeGroupe>());
    AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesNomKORVANESansTrimDeGroupe>());
    AjouterVerificationArticle(std::make_unique<TVerificateurGenreNotationCalculeeDeGroupe>());
}

void TVerificateurGroupe::VerifierGenreNotationCalculee(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurGenreNotationCalculeeDeGroupe>());
    CorrigerUnitaireSansException<TVerificateurGroupe>(ABase, ABase ? &ABase->Xi<TXiGroupe>() : nullptr, AErreurMere,
                                                       std::move(verifications));
}

} // namespace vsm
