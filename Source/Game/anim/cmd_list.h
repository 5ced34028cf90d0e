/*
 * One macro list of the commands serves several purposes, depending on the macro passed to it:
 * declarations here, the handler table and the name strings in cmd_flow.cpp. A command's position,
 * counted from 0, is its opcode, so the list has to keep the order of charset_op::kInfo, which
 * cmd_flow.cpp asserts. comm_wca is declared by hand because it has no opcode and is reached as a
 * special action through decode_if_lever.
 */
#pragma once
// The script commands in opcode order, one X(name) each.
#include "Source/Game/anim/work.h"

// Five to a row, so an opcode can be read off: the row starting with comm_nex2 is the fourth and
// begins at 15.
#define KOVAL_SCRIPT_COMMANDS(X) \
    X(comm_dummy) X(comm_roa) X(comm_end) X(comm_jmp) X(comm_jpss) \
    X(comm_jsr) X(comm_ret) X(comm_sps) X(comm_setr) X(comm_addr) \
    X(comm_if_l) X(comm_djmp) X(comm_for) X(comm_nex) X(comm_for2) \
    X(comm_nex2) X(comm_rja) X(comm_uja) X(comm_rja2) X(comm_uja2) \
    X(comm_rja3) X(comm_uja3) X(comm_rja4) X(comm_uja4) X(comm_rja5) \
    X(comm_uja5) X(comm_rja6) X(comm_uja6) X(comm_rja7) X(comm_uja7) \
    X(comm_rmja) X(comm_umja) X(comm_mdat) X(comm_ydat) X(comm_mpos) \
    X(comm_cafr) X(comm_care) X(comm_psxy) X(comm_ps_x) X(comm_ps_y) \
    X(comm_paxy) X(comm_pa_x) X(comm_pa_y) X(comm_exec) X(comm_rngc) \
    X(comm_mxyt) X(comm_pjmp) X(comm_hjmp) X(comm_hclr) X(comm_ixfw) \
    X(comm_ixbw) X(comm_quax) X(comm_quay) X(comm_if_s) X(comm_rapp) \
    X(comm_rapk) X(comm_gets) X(comm_s123) X(comm_s456) X(comm_a123) \
    X(comm_a456) X(comm_stop) X(comm_smhf) X(comm_ngme) X(comm_ngem) \
    X(comm_iflb) X(comm_asxy) X(comm_schx) X(comm_schy) X(comm_back) \
    X(comm_mvix) X(comm_sajp) X(comm_ccch) X(comm_wset) X(comm_wswk) \
    X(comm_wadd) X(comm_wceq) X(comm_wcne) X(comm_wcgt) X(comm_wclt) \
    X(comm_wadd2) X(comm_wceq2) X(comm_wcne2) X(comm_wcgt2) X(comm_wclt2) \
    X(comm_rapp2) X(comm_rapk2) X(comm_iflg) X(comm_mpcy) X(comm_epcy) \
    X(comm_imgs) X(comm_imgc) X(comm_rvxy) X(comm_rv_x) X(comm_rv_y) \
    X(comm_ccfl) X(comm_myhp) X(comm_emhp) X(comm_exbgs) X(comm_exbgc) \
    X(comm_atmf) X(comm_chkwf) X(comm_retmj) X(comm_sstx) X(comm_ssty) \
    X(comm_ngda) X(comm_flip) X(comm_kage) X(comm_dspf) X(comm_ifrlf) \
    X(comm_srlf) X(comm_bgrlf) X(comm_scmd) X(comm_rljmp) X(comm_ifs2) \
    X(comm_abbak) X(comm_sse) X(comm_s_chg) X(comm_schg2) X(comm_rhsja) \
    X(comm_uhsja) X(comm_ifcom) X(comm_axjmp) X(comm_ayjmp) X(comm_ifs3)

// One signature for all, which lets each command stand in the handler table.
#define KOVAL_DECLARE_COMMAND(name) s32 name(WORK* wk, const CHCMD* cmd);
KOVAL_SCRIPT_COMMANDS(KOVAL_DECLARE_COMMAND)
#undef KOVAL_DECLARE_COMMAND
s32 comm_wca(WORK* wk, const CHCMD* cmd);
