#include "core/invocation/SerialisateurParametreRecord.h"

#include <algorithm>

namespace vsm {

namespace {
constexpr int32_t TailleMaxRecord = 16 * 1024 * 1024;
}

TConteneurParametreRecord::TConteneurParametreRecord(const QString& ANom, int32_t ATaille)
    : TConteneurParametre(ANom, nullptr), FValeur(new uint8_t[size_t(std::max(ATaille, 1))]()) {
    FAdresseValeur = FValeur.get();
}

void TSerialisateurParametreRecord::AjouterChamp(const QString& ANom, int32_t AOffset,
                                                 IPtr<ISerialisateurParametre> ASerialisateur) {
    FInfoChamps.AjouterInfoParametre(
        new TInfoParametreServiceInvocable(ANom, AOffset, TypeModesParametre{mpEntrant}, std::move(ASerialisateur)));
}

uint8_t* TSerialisateurParametreRecord::Champ(void* ARecord, int32_t AIndice) const {
    TInfoParametreServiceInvocable* c = FInfoChamps.Element(AIndice);
    TSerialisateurParametre* s = ObjetSerialisateur(c->Serialisateur());
    const int32_t taille = s ? s->TailleValeur() : 0;
    if (c->Offset() < 0 || taille < 0 || int64_t(c->Offset()) + taille > int64_t(std::max(FTaille, 1)))
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : le champ %1 est hors de l'enregistrement").arg(c->Nom()));
    return static_cast<uint8_t*>(ARecord) + c->Offset();
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const QString& ANom) {
    auto* c = new TConteneurParametreRecord(ANom, FTaille);
    try {
        for (int32_t i = 0; i < NombreChamps(); ++i)
            c->FConteneursChamps.push_back(IemeInfoChamp(i)->CreerConteneurEx());
    } catch (...) {
        DetruireConteneur(c, true);
        throw;
    }
    return c;
}

void TSerialisateurParametreRecord::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    auto* c = static_cast<TConteneurParametreRecord*>(AConteneur);
    if (!c)
        return;
    // The field containers hold copies of the buffer's fields: only the buffer
    // owns what they point to, so they go without freeing (no object is freed twice).
    for (size_t i = 0; i < c->FConteneursChamps.size(); ++i)
        IemeInfoChamp(int32_t(i))->DetruireConteneurEx(c->FConteneursChamps[i], false);
    c->FConteneursChamps.clear();
    ReinitialiserMemoire(c->AdresseValeur(), ALibererValeur);
    delete c;
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                                                TConteneurParametre* AConteneur) {
    auto* c = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < NombreChamps(); ++i)
        IemeInfoChamp(i)->LireAutresParametresSurPileEx(APtrPile, ATaillePile, c->FConteneursChamps[size_t(i)]);
}

void TSerialisateurParametreRecord::EcrireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                                                  TConteneurParametre* AConteneur) {
    auto* c = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < NombreChamps(); ++i)
        IemeInfoChamp(i)->EcrireAutresParametresSurPileEx(APtrPile, ATaillePile, c->FConteneursChamps[size_t(i)]);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    if (APtrSrc == APtrDst)
        return;
    for (int32_t i = 0; i < NombreChamps(); ++i) {
        const int32_t offset = Champ(APtrDst, i) - static_cast<uint8_t*>(APtrDst);
        IemeInfoChamp(i)->CopierMemoireEx(static_cast<const uint8_t*>(APtrSrc) + offset, Champ(APtrDst, i),
                                          ALibererDst);
    }
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    for (int32_t i = 0; i < NombreChamps(); ++i)
        IemeInfoChamp(i)->ReinitialiserMemoireEx(Champ(APtrValeur, i), ALibererValeur);
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    auto* c = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < NombreChamps(); ++i) {
        TInfoParametreServiceInvocable* champ = IemeInfoChamp(i);
        TConteneurParametre* cc = c->FConteneursChamps[size_t(i)];
        champ->CopierMemoireEx(Champ(c->AdresseValeur(), i), cc->AdresseValeur(), false);
        champ->ConteneurVersFormateurEx(cc, AFormateur, ASurPlace);
    }
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    auto* c = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < NombreChamps(); ++i) {
        TInfoParametreServiceInvocable* champ = IemeInfoChamp(i);
        TConteneurParametre* cc = c->FConteneursChamps[size_t(i)];
        champ->FormateurVersConteneurEx(cc, AFormateur, ASurPlace);
        champ->CopierMemoireEx(cc->AdresseValeur(), Champ(c->AdresseValeur(), i), false);
    }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireEntier(FTaille);
    FInfoChamps.Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    DeserialiserJustePourTailleMemoire(AFormatter, AFormat);
    FInfoChamps.Deserialiser(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::SerialiserJustePourTailleMemoire(IFormatter* AFormatter,
                                                                     TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireEntier(FTaille);
}

void TSerialisateurParametreRecord::DeserialiserJustePourTailleMemoire(IFormatter* AFormatter,
                                                                       TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
    int32_t taille = 0;
    AFormatter->LireEntier(taille);
    if (taille < 0 || taille > TailleMaxRecord)
        ErreurLectureFlux();
    FTaille = taille;
}

void TSerialisateurParametreRecord::TracerInfoInvocation(IFormatter* AFormatter,
                                                         TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "Taille", [&] { AFormatter->EcrireEntier(FTaille); });
    Bloc(AFormatter, "InfoChamps", [&] { FInfoChamps.TracerInfoInvocation(AFormatter, AFormat); });
}

} // namespace vsm
