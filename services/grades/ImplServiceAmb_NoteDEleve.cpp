#include "services/grades/ImplServiceAmb_NoteDEleve.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/decl/MentionsEtExamens.h"
#include "services/grades/IServiceDevoir.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceNoteDEleve::TServiceNoteDEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FDevoirs(ABase->Xi<TXiDevoir>()), FEleves(ABase->Xi<TXiEleve>()),
      FMasques(ABase->Xi<TXiMasqueNote>()), FNotes(ABase->Xi<TXiNoteDEleve>()) {}

void TServiceNoteDEleve::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceNoteDEleve>();
    AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroEleve"), &FEleves);
    AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroDevoir"), &FDevoirs);
    AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), &FNotes);
    AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("ModifierValeur"),
                                       QStringLiteral("ANumeroNoteDEleve"), &FNotes);
    AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("Supprimer"), QStringLiteral("ANumeroNoteDEleve"),
                                       &FNotes);
    AjouterProxyGenerique(info, 10);
}

void TServiceNoteDEleve::RecalculerDevoir(uint32_t ANumeroDevoir) {
    ServiceRequis<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(ANumeroDevoir);
}

void TServiceNoteDEleve::Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
                               uint32_t& ANumeroCree) {
    uint32_t numero = 0;
    ExecuterEnTransaction([&] {
        FEleves.VerifierArticle(ANumeroEleve);
        FDevoirs.VerifierArticle(ANumeroDevoir);
        TypeNoteDEleve note;
        FNotes.InitialiserArticle(note);
        note.Note = ANote;
        note.NumeroEleve = ANumeroEleve;
        note.NumeroDevoir = ANumeroDevoir;
        numero = FNotes.Creer(note);
        if (numero > 0 && AMAJDevoir)
            RecalculerDevoir(ANumeroDevoir);
    });
    // Given back once the transaction holds it: a cancelled creation leaves no number behind.
    ANumeroCree = numero;
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) {
    ExecuterEnTransaction([&] {
        TypeNoteDEleve note;
        FNotes.LireArticle(ANumeroNoteDEleve, note);
        note.Note = ANote;
        FNotes.Modifier(ANumeroNoteDEleve, note);
        if (AMAJDevoir)
            RecalculerDevoir(note.NumeroDevoir);
    });
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) {
    ExecuterEnTransaction([&] {
        FNotes.VerifierArticle(ANumeroNoteDEleve);
        TypeNoteDEleve note;
        FNotes.LireArticle(ANumeroNoteDEleve, note);
        // The masks are removed straight from their table: no grade-mask
        // service is registered on the base yet, and the store refuses to
        // delete a grade that a mask still points to.
        for (const uint32_t masque : FMasques.GetNumerosParNumeroNoteDEleve(ANumeroNoteDEleve))
            FMasques.Supprimer(masque);
        FNotes.Supprimer(ANumeroNoteDEleve);
        if (AAvecMAJDevoir)
            RecalculerDevoir(note.NumeroDevoir);
    });
}

} // namespace vsm
