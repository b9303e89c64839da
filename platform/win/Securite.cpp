#include "platform/win/Securite.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdlib>
#include <cstring>

namespace vsm::win {

namespace {

constexpr int kSousAutoritesMax = 15;
constexpr BYTE kRevisionSid = 1;
constexpr BYTE kRevisionDescripteur = 1;
constexpr BYTE kRevisionListe = 2;

struct TCompteConnu {
    const char* Alias;
    const char* Sid;
    const char* Domaine;
    const char* Nom;
    SID_NAME_USE Usage;
};

constexpr TCompteConnu kComptes[] = {
    {"WD", "S-1-1-0", "", "Everyone", SidTypeWellKnownGroup},
    {"CO", "S-1-3-0", "", "CREATOR OWNER", SidTypeWellKnownGroup},
    {"NU", "S-1-5-2", "NT AUTHORITY", "NETWORK", SidTypeWellKnownGroup},
    {"IU", "S-1-5-4", "NT AUTHORITY", "INTERACTIVE", SidTypeWellKnownGroup},
    {"AN", "S-1-5-7", "NT AUTHORITY", "ANONYMOUS LOGON", SidTypeWellKnownGroup},
    {"AU", "S-1-5-11", "NT AUTHORITY", "Authenticated Users", SidTypeWellKnownGroup},
    {"SY", "S-1-5-18", "NT AUTHORITY", "SYSTEM", SidTypeWellKnownGroup},
    {"LS", "S-1-5-19", "NT AUTHORITY", "LOCAL SERVICE", SidTypeWellKnownGroup},
    {"NS", "S-1-5-20", "NT AUTHORITY", "NETWORK SERVICE", SidTypeWellKnownGroup},
    {"BA", "S-1-5-32-544", "BUILTIN", "Administrators", SidTypeAlias},
    {"BU", "S-1-5-32-545", "BUILTIN", "Users", SidTypeAlias},
    {"BG", "S-1-5-32-546", "BUILTIN", "Guests", SidTypeAlias},
    {"PU", "S-1-5-32-547", "BUILTIN", "Power Users", SidTypeAlias},
};

struct TCodeDroit {
    const char* Code;
    ACCESS_MASK Masque;
};

constexpr TCodeDroit kDroits[] = {
    {"GA", GENERIC_ALL}, {"GR", GENERIC_READ}, {"GW", GENERIC_WRITE}, {"GX", GENERIC_EXECUTE},
    {"RC", 0x00020000},  {"SD", 0x00010000},   {"WD", 0x00040000},    {"WO", 0x00080000},
};

struct TCodeOctet {
    const char* Code;
    BYTE Valeur;
};

constexpr TCodeOctet kTypes[] = {
    {"A", ACCESS_ALLOWED_ACE_TYPE},
    {"D", ACCESS_DENIED_ACE_TYPE},
    {"AU", SYSTEM_AUDIT_ACE_TYPE},
    {"AL", SYSTEM_ALARM_ACE_TYPE},
};

constexpr TCodeOctet kOptionsEntree[] = {
    {"OI", 0x01}, {"CI", 0x02}, {"NP", 0x04}, {"IO", 0x08}, {"ID", 0x10}, {"SA", 0x40}, {"FA", 0x80},
};

struct TEntree {
    BYTE Type = 0;
    BYTE Options = 0;
    ACCESS_MASK Masque = 0;
    QByteArray Sid;
};

struct TListe {
    bool Presente = false;
    bool Nulle = false;
    WORD Controle = 0; // the descriptor's bits this list's flags set
    QList<TEntree> Entrees;
};

struct TDescripteur {
    QByteArray Proprietaire;
    QByteArray Groupe;
    TListe Dacl;
    TListe Sacl;
};

bool LireNombre(const QString& ATexte, bool AHexaPermis, uint64_t AMax, uint64_t& AValeur) {
    QString chiffres = ATexte;
    int base = 10;
    if (AHexaPermis && (chiffres.startsWith(QLatin1String("0x")) || chiffres.startsWith(QLatin1String("0X")))) {
        chiffres = chiffres.mid(2);
        base = 16;
    }
    if (chiffres.isEmpty() || chiffres.size() > 20)
        return false;
    for (QChar c : chiffres) {
        const bool chiffre = c >= u'0' && c <= u'9';
        const bool hexa = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!chiffre && !(base == 16 && hexa))
            return false;
    }
    bool ok = false;
    AValeur = chiffres.toULongLong(&ok, base);
    return ok && AValeur <= AMax;
}

// "S-1-<authority>-<sub>…" into the binary form.
bool SidDepuisTexte(const QString& ATexte, QByteArray& ASid) {
    const QStringList parties = ATexte.split(u'-');
    if (parties.size() < 4 || parties.size() > 3 + kSousAutoritesMax || parties.at(0) != QLatin1String("S") ||
        parties.at(1) != QLatin1String("1"))
        return false;
    uint64_t autorite = 0;
    if (!LireNombre(parties.at(2), true, 0xFFFFFFFFFFFFull, autorite))
        return false;
    ASid.clear();
    ASid.append(char(kRevisionSid));
    ASid.append(char(parties.size() - 3));
    for (int i = 5; i >= 0; --i)
        ASid.append(char((autorite >> (8 * i)) & 0xFF));
    for (qsizetype i = 3; i < parties.size(); ++i) {
        uint64_t v = 0;
        if (!LireNombre(parties.at(i), false, 0xFFFFFFFFull, v))
            return false;
        const uint32_t sous = uint32_t(v);
        ASid.append(reinterpret_cast<const char*>(&sous), 4);
    }
    return true;
}

// A SID field: an alias or the "S-1-…" form, the whole text.
LONG LireSid(const QString& ATexte, QByteArray& ASid) {
    for (const TCompteConnu& c : kComptes)
        if (ATexte == QLatin1String(c.Alias))
            return SidDepuisTexte(QLatin1String(c.Sid), ASid) ? ERROR_SUCCESS : ERROR_INVALID_SID;
    return SidDepuisTexte(ATexte, ASid) ? ERROR_SUCCESS : ERROR_INVALID_SID;
}

// The SID of an owner or group: an alias is two letters; the "S-" form runs
// over digits and dashes (and the hexadecimal digits of a "0x" authority).
LONG LireSidComposant(const QString& ASddl, qsizetype& AIndex, QByteArray& ASid) {
    qsizetype fin = AIndex;
    if (ASddl.mid(AIndex, 2) == QLatin1String("S-")) {
        fin = AIndex + 2;
        bool hexa = false;
        while (fin < ASddl.size()) {
            const QChar c = ASddl.at(fin);
            if (c.isDigit() && c.unicode() < 0x80) {
                ++fin;
            } else if (c == u'-') {
                hexa = false;
                ++fin;
            } else if ((c == u'x' || c == u'X') && ASddl.at(fin - 1) == u'0') {
                hexa = true;
                ++fin;
            } else if (hexa && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
                ++fin;
            } else {
                break;
            }
        }
    } else {
        fin = qMin(ASddl.size(), AIndex + 2);
    }
    const LONG r = LireSid(ASddl.mid(AIndex, fin - AIndex), ASid);
    AIndex = fin;
    return r;
}

bool LireCodes(const QString& ATexte, const TCodeOctet* ACodes, size_t ANombre, BYTE& AValeur) {
    AValeur = 0;
    if (ATexte.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < ATexte.size(); i += 2) {
        const QString code = ATexte.mid(i, 2);
        bool trouve = false;
        for (size_t k = 0; k < ANombre && !trouve; ++k)
            if (code == QLatin1String(ACodes[k].Code)) {
                AValeur = BYTE(AValeur | ACodes[k].Valeur);
                trouve = true;
            }
        if (!trouve)
            return false;
    }
    return true;
}

bool LireDroits(const QString& ATexte, ACCESS_MASK& AMasque) {
    AMasque = 0;
    if (!ATexte.isEmpty() && ATexte.at(0).isDigit()) {
        uint64_t v = 0;
        if (!LireNombre(ATexte, true, 0xFFFFFFFFull, v))
            return false;
        AMasque = ACCESS_MASK(v);
        return true;
    }
    if (ATexte.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < ATexte.size(); i += 2) {
        const QString code = ATexte.mid(i, 2);
        bool trouve = false;
        for (const TCodeDroit& d : kDroits)
            if (code == QLatin1String(d.Code)) {
                AMasque |= d.Masque;
                trouve = true;
            }
        if (!trouve)
            return false;
    }
    return true;
}

LONG LireEntree(const QString& ATexte, TEntree& AEntree) {
    const QStringList champs = ATexte.split(u';');
    if (champs.size() != 6 || !champs.at(3).isEmpty() || !champs.at(4).isEmpty())
        return ERROR_INVALID_PARAMETER;
    bool typeConnu = false;
    for (const TCodeOctet& t : kTypes)
        if (champs.at(0) == QLatin1String(t.Code)) {
            AEntree.Type = t.Valeur;
            typeConnu = true;
        }
    if (!typeConnu || !LireCodes(champs.at(1), kOptionsEntree, std::size(kOptionsEntree), AEntree.Options) ||
        !LireDroits(champs.at(2), AEntree.Masque))
        return ERROR_INVALID_PARAMETER;
    return LireSid(champs.at(5), AEntree.Sid);
}

// The flags and entries of "D:" or "S:", up to the next part or the end.
LONG LireListe(const QString& ASddl, qsizetype& AIndex, bool ADiscretionnaire, TListe& AListe) {
    AListe.Presente = true;
    for (;;) {
        if (ASddl.mid(AIndex, 17) == QLatin1String("NO_ACCESS_CONTROL")) {
            AListe.Nulle = true;
            AIndex += 17;
        } else if (ASddl.mid(AIndex, 2) == QLatin1String("AI")) {
            AListe.Controle |= ADiscretionnaire ? SE_DACL_AUTO_INHERITED : SE_SACL_AUTO_INHERITED;
            AIndex += 2;
        } else if (ASddl.mid(AIndex, 2) == QLatin1String("AR")) {
            AListe.Controle |= ADiscretionnaire ? SE_DACL_AUTO_INHERIT_REQ : SE_SACL_AUTO_INHERIT_REQ;
            AIndex += 2;
        } else if (ASddl.mid(AIndex, 1) == QLatin1String("P")) {
            AListe.Controle |= ADiscretionnaire ? SE_DACL_PROTECTED : SE_SACL_PROTECTED;
            AIndex += 1;
        } else {
            break;
        }
    }
    while (AIndex < ASddl.size() && ASddl.at(AIndex) == u'(') {
        const qsizetype fin = ASddl.indexOf(u')', AIndex);
        if (fin < 0 || AListe.Nulle)
            return ERROR_INVALID_PARAMETER;
        TEntree entree;
        if (const LONG r = LireEntree(ASddl.mid(AIndex + 1, fin - AIndex - 1), entree); r != ERROR_SUCCESS)
            return r;
        AListe.Entrees.append(entree);
        AIndex = fin + 1;
    }
    return ERROR_SUCCESS;
}

LONG LireDescripteur(const QString& ASddl, TDescripteur& ADescripteur) {
    qsizetype i = 0;
    while (i < ASddl.size()) {
        const QString partie = ASddl.mid(i, 2);
        i += 2;
        LONG r = ERROR_INVALID_PARAMETER;
        if (partie == QLatin1String("O:") && ADescripteur.Proprietaire.isEmpty())
            r = LireSidComposant(ASddl, i, ADescripteur.Proprietaire);
        else if (partie == QLatin1String("G:") && ADescripteur.Groupe.isEmpty())
            r = LireSidComposant(ASddl, i, ADescripteur.Groupe);
        else if (partie == QLatin1String("D:") && !ADescripteur.Dacl.Presente)
            r = LireListe(ASddl, i, true, ADescripteur.Dacl);
        else if (partie == QLatin1String("S:") && !ADescripteur.Sacl.Presente)
            r = LireListe(ASddl, i, false, ADescripteur.Sacl);
        if (r != ERROR_SUCCESS)
            return r;
    }
    return ERROR_SUCCESS;
}

void AjouterMot(QByteArray& AOctets, WORD AValeur) { AOctets.append(reinterpret_cast<const char*>(&AValeur), 2); }
void AjouterDouble(QByteArray& AOctets, DWORD AValeur) { AOctets.append(reinterpret_cast<const char*>(&AValeur), 4); }

LONG EncoderListe(const TListe& AListe, QByteArray& AOctets) {
    QByteArray entrees;
    for (const TEntree& e : AListe.Entrees) {
        const qsizetype taille = 8 + e.Sid.size();
        entrees.append(char(e.Type));
        entrees.append(char(e.Options));
        AjouterMot(entrees, WORD(taille));
        AjouterDouble(entrees, e.Masque);
        entrees.append(e.Sid);
    }
    const qsizetype taille = qsizetype(sizeof(ACL)) + entrees.size();
    if (taille > 0xFFFF)
        return ERROR_INVALID_ACL;
    AOctets.clear();
    AOctets.append(char(kRevisionListe));
    AOctets.append(char(0));
    AjouterMot(AOctets, WORD(taille));
    AjouterMot(AOctets, WORD(AListe.Entrees.size()));
    AjouterMot(AOctets, 0);
    AOctets.append(entrees);
    return ERROR_SUCCESS;
}

BYTE OctetSid(PSID ASid, size_t AIndex) { return static_cast<const BYTE*>(ASid)[AIndex]; }

QByteArray OctetsSid(PSID ASid) {
    return QByteArray(static_cast<const char*>(ASid), qsizetype(8 + 4 * OctetSid(ASid, 1)));
}

BOOL Echec(LONG ACode) {
    SetLastError(DWORD(ACode));
    return 0;
}

void Copier(const QString& ATexte, PWSTR ACible) {
    std::memcpy(ACible, ATexte.utf16(), size_t(ATexte.size()) * sizeof(WCHAR));
    ACible[ATexte.size()] = 0;
}

} // namespace

BOOL ConvertStringSecurityDescriptorToSecurityDescriptorW(PCWSTR ASddl, DWORD ARevision,
                                                          PSECURITY_DESCRIPTOR* ADescripteur, ULONG* ATaille) {
    if (!ASddl || !ADescripteur)
        return Echec(ERROR_INVALID_PARAMETER);
    *ADescripteur = nullptr;
    if (ARevision != SDDL_REVISION_1)
        return Echec(ERROR_UNKNOWN_REVISION);
    TDescripteur d;
    if (const LONG r = LireDescripteur(QString::fromUtf16(ASddl), d); r != ERROR_SUCCESS)
        return Echec(r);

    SECURITY_DESCRIPTOR_RELATIVE entete{};
    entete.Revision = kRevisionDescripteur;
    entete.Control = WORD(SE_SELF_RELATIVE | d.Dacl.Controle | d.Sacl.Controle);
    QByteArray corps;
    const auto ajouter = [&](const QByteArray& AOctets) {
        const DWORD position = DWORD(sizeof entete + size_t(corps.size()));
        corps.append(AOctets);
        return position;
    };
    for (TListe* liste : {&d.Sacl, &d.Dacl}) {
        if (!liste->Presente)
            continue;
        const bool discretionnaire = liste == &d.Dacl;
        entete.Control |= discretionnaire ? SE_DACL_PRESENT : SE_SACL_PRESENT;
        if (liste->Nulle)
            continue;
        QByteArray octets;
        if (const LONG r = EncoderListe(*liste, octets); r != ERROR_SUCCESS)
            return Echec(r);
        (discretionnaire ? entete.Dacl : entete.Sacl) = ajouter(octets);
    }
    if (!d.Proprietaire.isEmpty())
        entete.Owner = ajouter(d.Proprietaire);
    if (!d.Groupe.isEmpty())
        entete.Group = ajouter(d.Groupe);

    const size_t taille = sizeof entete + size_t(corps.size());
    void* bloc = std::malloc(taille);
    if (!bloc)
        return Echec(ERROR_NOT_ENOUGH_MEMORY);
    std::memcpy(bloc, &entete, sizeof entete);
    std::memcpy(static_cast<char*>(bloc) + sizeof entete, corps.constData(), size_t(corps.size()));
    *ADescripteur = bloc;
    if (ATaille)
        *ATaille = ULONG(taille);
    return 1;
}

void* LocalFree(void* ABloc) {
    std::free(ABloc);
    return nullptr;
}

BOOL GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR ADescripteur, BOOL* APresente, PACL* AListe, BOOL* AParDefaut) {
    if (!ADescripteur || !APresente || !AListe || !AParDefaut)
        return Echec(ERROR_INVALID_PARAMETER);
    SECURITY_DESCRIPTOR_RELATIVE entete;
    std::memcpy(&entete, ADescripteur, sizeof entete);
    if (entete.Revision != kRevisionDescripteur || (entete.Control & SE_SELF_RELATIVE) == 0)
        return Echec(ERROR_INVALID_SECURITY_DESCR);
    *APresente = (entete.Control & SE_DACL_PRESENT) != 0;
    *AListe = *APresente && entete.Dacl != 0 ? reinterpret_cast<PACL>(static_cast<char*>(ADescripteur) + entete.Dacl)
                                             : nullptr;
    *AParDefaut = 0;
    return 1;
}

BOOL GetAclInformation(PACL AListe, void* AInformation, DWORD ATaille, ACL_INFORMATION_CLASS AClasse) {
    if (!AListe || !AInformation || AListe->AclRevision != kRevisionListe)
        return Echec(ERROR_INVALID_PARAMETER);
    if (AClasse == AclRevisionInformation) {
        if (ATaille < sizeof(ACL_REVISION_INFORMATION))
            return Echec(ERROR_INSUFFICIENT_BUFFER);
        static_cast<ACL_REVISION_INFORMATION*>(AInformation)->AclRevision = AListe->AclRevision;
        return 1;
    }
    if (AClasse == AclSizeInformation) {
        if (ATaille < sizeof(ACL_SIZE_INFORMATION))
            return Echec(ERROR_INSUFFICIENT_BUFFER);
        DWORD utilises = sizeof(ACL);
        const char* p = reinterpret_cast<const char*>(AListe) + sizeof(ACL);
        for (WORD i = 0; i < AListe->AceCount; ++i) {
            ACE_HEADER h;
            std::memcpy(&h, p, sizeof h);
            utilises += h.AceSize;
            p += h.AceSize;
        }
        auto* info = static_cast<ACL_SIZE_INFORMATION*>(AInformation);
        info->AceCount = AListe->AceCount;
        info->AclBytesInUse = utilises;
        info->AclBytesFree = AListe->AclSize > utilises ? AListe->AclSize - utilises : 0;
        return 1;
    }
    return Echec(ERROR_INVALID_PARAMETER);
}

BOOL GetAce(PACL AListe, DWORD AIndex, void** AEntree) {
    if (!AListe || !AEntree || AIndex >= AListe->AceCount)
        return Echec(ERROR_INVALID_PARAMETER);
    char* p = reinterpret_cast<char*>(AListe) + sizeof(ACL);
    for (DWORD i = 0; i < AIndex; ++i) {
        ACE_HEADER h;
        std::memcpy(&h, p, sizeof h);
        p += h.AceSize;
    }
    *AEntree = p;
    return 1;
}

BOOL IsValidSid(PSID ASid) {
    return ASid && OctetSid(ASid, 0) == kRevisionSid && OctetSid(ASid, 1) <= kSousAutoritesMax ? 1 : 0;
}

DWORD GetLengthSid(PSID ASid) { return IsValidSid(ASid) ? DWORD(8 + 4 * OctetSid(ASid, 1)) : 0; }

BOOL LookupAccountSidW(PCWSTR AMachine, PSID ASid, PWSTR ANom, DWORD* ATailleNom, PWSTR ADomaine, DWORD* ATailleDomaine,
                       SID_NAME_USE* AUsage) {
    if (!ATailleNom || !ATailleDomaine || !AUsage)
        return Echec(ERROR_INVALID_PARAMETER);
    if (!IsValidSid(ASid))
        return Echec(ERROR_INVALID_SID);
    if (AMachine && AMachine[0] != 0)
        return Echec(RPC_S_SERVER_UNAVAILABLE);
    const QByteArray sid = OctetsSid(ASid);
    for (const TCompteConnu& c : kComptes) {
        QByteArray connu;
        if (!SidDepuisTexte(QLatin1String(c.Sid), connu) || connu != sid)
            continue;
        const QString nom = QString::fromLatin1(c.Nom);
        const QString domaine = QString::fromLatin1(c.Domaine);
        const DWORD besoinNom = DWORD(nom.size() + 1);
        const DWORD besoinDomaine = DWORD(domaine.size() + 1);
        if (!ANom || !ADomaine || *ATailleNom < besoinNom || *ATailleDomaine < besoinDomaine) {
            *ATailleNom = besoinNom;
            *ATailleDomaine = besoinDomaine;
            return Echec(ERROR_INSUFFICIENT_BUFFER);
        }
        Copier(nom, ANom);
        Copier(domaine, ADomaine);
        *ATailleNom = besoinNom - 1;
        *ATailleDomaine = besoinDomaine - 1;
        *AUsage = c.Usage;
        return 1;
    }
    return Echec(ERROR_NONE_MAPPED);
}

} // namespace vsm::win
