; A bit branch whose target is out of short reach copies the bit through CY
; into Z, so it changes the flags: a compare in front of it must not be left
; for the branches behind it. Branch folding used to hoist the "n == 0"
; compare common to both successors above such a branch (from a far memmove
; in C), and the successor then branched on the bit instead. The values are
; checked against Debian's lli-16 running the same IR.
; RUN: sed -e '/^target /d' %s > %t.host.ll
; RUN: lli-16 %t.host.ll | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S1 %s | FileCheck %s
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s | FileCheck %s
; RUN: %run-ir -Os -mcpu=RL78_S3 %s | FileCheck %s
; RUN: %run-ir -O0 -mcpu=RL78_S3 %s | FileCheck %s
; CHECK: 11 29

target datalayout = "e-m:o-p0:16:16:16-p1:32:16:16-i32:16-i64:16-f32:16-f64:16-a:8-n8:8-n16:16-S16"

@buf = dso_local addrspace(1) global [48 x i8] zeroinitializer, align 1

; Function Attrs: nofree noinline norecurse nosync nounwind memory(readwrite, inaccessiblemem: none)
define dso_local void @mv(ptr addrspace(1) noundef writeonly %dst, ptr addrspace(1) noundef readonly %src, i16 noundef %n) local_unnamed_addr  {
entry:
  %cmp.not = icmp ugt ptr addrspace(1) %dst, %src
  %tobool6.not25 = icmp eq i16 %n, 0
  br i1 %cmp.not, label %if.else, label %while.cond.preheader

while.cond.preheader:                             ; preds = %entry
  br i1 %tobool6.not25, label %if.end, label %while.body

while.body:                                       ; preds = %while.cond.preheader, %while.body
  %n.addr.024 = phi i16 [ %dec, %while.body ], [ %n, %while.cond.preheader ]
  %src.addr.023 = phi ptr addrspace(1) [ %incdec.ptr, %while.body ], [ %src, %while.cond.preheader ]
  %dst.addr.022 = phi ptr addrspace(1) [ %incdec.ptr1, %while.body ], [ %dst, %while.cond.preheader ]
  %dec = add i16 %n.addr.024, -1
  %incdec.ptr = getelementptr inbounds i8, ptr addrspace(1) %src.addr.023, i32 1
  %0 = load i8, ptr addrspace(1) %src.addr.023, align 1
  %incdec.ptr1 = getelementptr inbounds i8, ptr addrspace(1) %dst.addr.022, i32 1
  store i8 %0, ptr addrspace(1) %dst.addr.022, align 1
  %tobool.not = icmp eq i16 %dec, 0
  br i1 %tobool.not, label %if.end, label %while.body

if.else:                                          ; preds = %entry
  br i1 %tobool6.not25, label %if.end, label %while.body7.preheader

while.body7.preheader:                            ; preds = %if.else
  %idx.ext = zext i16 %n to i32
  %add.ptr3 = getelementptr inbounds i8, ptr addrspace(1) %src, i32 %idx.ext
  %add.ptr = getelementptr inbounds i8, ptr addrspace(1) %dst, i32 %idx.ext
  br label %while.body7

while.body7:                                      ; preds = %while.body7.preheader, %while.body7
  %n.addr.128 = phi i16 [ %dec5, %while.body7 ], [ %n, %while.body7.preheader ]
  %src.addr.127 = phi ptr addrspace(1) [ %incdec.ptr8, %while.body7 ], [ %add.ptr3, %while.body7.preheader ]
  %dst.addr.126 = phi ptr addrspace(1) [ %incdec.ptr9, %while.body7 ], [ %add.ptr, %while.body7.preheader ]
  %dec5 = add i16 %n.addr.128, -1
  %incdec.ptr8 = getelementptr inbounds i8, ptr addrspace(1) %src.addr.127, i32 -1
  %1 = load i8, ptr addrspace(1) %incdec.ptr8, align 1
  %incdec.ptr9 = getelementptr inbounds i8, ptr addrspace(1) %dst.addr.126, i32 -1
  store i8 %1, ptr addrspace(1) %incdec.ptr9, align 1
  %tobool6.not = icmp eq i16 %dec5, 0
  br i1 %tobool6.not, label %if.end, label %while.body7

if.end:                                           ; preds = %while.body, %while.body7, %while.cond.preheader, %if.else
  ret void
}

; Function Attrs: nounwind
define dso_local i16 @main() local_unnamed_addr  {
entry:
  br label %for.body

for.cond.cleanup:                                 ; preds = %for.body
  tail call void @mv(ptr addrspace(1) noundef @buf, ptr addrspace(1) noundef getelementptr inbounds ([48 x i8], ptr addrspace(1) @buf, i32 0, i32 10), i16 noundef 20) 
  tail call void @mv(ptr addrspace(1) noundef getelementptr inbounds ([48 x i8], ptr addrspace(1) @buf, i32 0, i32 4), ptr addrspace(1) noundef @buf, i16 noundef 20) 
  %0 = load i8, ptr addrspace(1) getelementptr inbounds ([48 x i8], ptr addrspace(1) @buf, i32 0, i32 4), align 1
  %conv1 = sext i8 %0 to i64
  tail call fastcc void @sp_d(i64 noundef %conv1) 
  %1 = load i8, ptr addrspace(1) getelementptr inbounds ([48 x i8], ptr addrspace(1) @buf, i32 0, i32 22), align 1
  %conv2 = sext i8 %1 to i64
  tail call fastcc void @sp_d(i64 noundef %conv2) 
  %call.i = tail call i16 @putchar(i16 noundef 10) 
  ret i16 0

for.body:                                         ; preds = %entry, %for.body
  %i.06 = phi i16 [ 0, %entry ], [ %add, %for.body ]
  %add = add nuw nsw i16 %i.06, 1
  %conv = trunc i16 %add to i8
  %idxprom = zext i16 %i.06 to i32
  %arrayidx = getelementptr inbounds [48 x i8], ptr addrspace(1) @buf, i32 0, i32 %idxprom
  store i8 %conv, ptr addrspace(1) %arrayidx, align 1
  %exitcond.not = icmp eq i16 %add, 40
  br i1 %exitcond.not, label %for.cond.cleanup, label %for.body
}

; Function Attrs: mustprogress nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) 

; Function Attrs: mustprogress nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) 

; Function Attrs: nounwind
define internal fastcc void @sp_d(i64 noundef %v) unnamed_addr  {
entry:
  %buf.i3.i = alloca [21 x i8], align 1
  %buf.i.i = alloca [21 x i8], align 1
  %call = tail call i16 @putchar(i16 noundef 32) 
  %cmp.i = icmp slt i64 %v, 0
  br i1 %cmp.i, label %if.then.i, label %if.else.i

if.then.i:                                        ; preds = %entry
  %call.i = tail call i16 @putchar(i16 noundef 45) 
  %sub.i = sub i64 0, %v
  call void @llvm.lifetime.start.p0(i64 21, ptr nonnull %buf.i.i) 
  br label %do.body.i.i

do.body.i.i:                                      ; preds = %do.body.i.i, %if.then.i
  %v.addr.0.i.i = phi i64 [ %sub.i, %if.then.i ], [ %div.i.i, %do.body.i.i ]
  %n.0.i.i = phi i16 [ 0, %if.then.i ], [ %inc.i.i, %do.body.i.i ]
  %v.addr.0.i.i.frozen = freeze i64 %v.addr.0.i.i
  %div.i.i = udiv i64 %v.addr.0.i.i.frozen, 10
  %0 = mul i64 %div.i.i, 10
  %rem.i.i.decomposed = sub i64 %v.addr.0.i.i.frozen, %0
  %1 = trunc i64 %rem.i.i.decomposed to i8
  %conv.i.i = or i8 %1, 48
  %inc.i.i = add nuw nsw i16 %n.0.i.i, 1
  %arrayidx.i.i = getelementptr inbounds [21 x i8], ptr %buf.i.i, i16 0, i16 %n.0.i.i
  store i8 %conv.i.i, ptr %arrayidx.i.i, align 1
  %tobool.not.i.i = icmp ult i64 %v.addr.0.i.i, 10
  br i1 %tobool.not.i.i, label %while.body.i.i, label %do.body.i.i

while.body.i.i:                                   ; preds = %do.body.i.i, %while.body.i.i
  %n.18.i.i = phi i16 [ %dec.i.i, %while.body.i.i ], [ %inc.i.i, %do.body.i.i ]
  %dec.i.i = add nsw i16 %n.18.i.i, -1
  %arrayidx2.i.i = getelementptr inbounds [21 x i8], ptr %buf.i.i, i16 0, i16 %dec.i.i
  %2 = load i8, ptr %arrayidx2.i.i, align 1
  %conv3.i.i = sext i8 %2 to i16
  %call.i.i = tail call i16 @putchar(i16 noundef %conv3.i.i) 
  %tobool1.not.i.i = icmp eq i16 %dec.i.i, 0
  br i1 %tobool1.not.i.i, label %put_u.exit.i, label %while.body.i.i

put_u.exit.i:                                     ; preds = %while.body.i.i
  call void @llvm.lifetime.end.p0(i64 21, ptr nonnull %buf.i.i) 
  br label %put_d.exit

if.else.i:                                        ; preds = %entry
  call void @llvm.lifetime.start.p0(i64 21, ptr nonnull %buf.i3.i) 
  br label %do.body.i12.i

do.body.i12.i:                                    ; preds = %do.body.i12.i, %if.else.i
  %v.addr.0.i4.i = phi i64 [ %v, %if.else.i ], [ %div.i10.i, %do.body.i12.i ]
  %n.0.i5.i = phi i16 [ 0, %if.else.i ], [ %inc.i8.i, %do.body.i12.i ]
  %v.addr.0.i4.i.frozen = freeze i64 %v.addr.0.i4.i
  %div.i10.i = udiv i64 %v.addr.0.i4.i.frozen, 10
  %3 = mul i64 %div.i10.i, 10
  %rem.i6.i.decomposed = sub i64 %v.addr.0.i4.i.frozen, %3
  %4 = trunc i64 %rem.i6.i.decomposed to i8
  %conv.i7.i = or i8 %4, 48
  %inc.i8.i = add nuw nsw i16 %n.0.i5.i, 1
  %arrayidx.i9.i = getelementptr inbounds [21 x i8], ptr %buf.i3.i, i16 0, i16 %n.0.i5.i
  store i8 %conv.i7.i, ptr %arrayidx.i9.i, align 1
  %tobool.not.i11.i = icmp ult i64 %v.addr.0.i4.i, 10
  br i1 %tobool.not.i11.i, label %while.body.i19.i, label %do.body.i12.i

while.body.i19.i:                                 ; preds = %do.body.i12.i, %while.body.i19.i
  %n.18.i13.i = phi i16 [ %dec.i14.i, %while.body.i19.i ], [ %inc.i8.i, %do.body.i12.i ]
  %dec.i14.i = add nsw i16 %n.18.i13.i, -1
  %arrayidx2.i15.i = getelementptr inbounds [21 x i8], ptr %buf.i3.i, i16 0, i16 %dec.i14.i
  %5 = load i8, ptr %arrayidx2.i15.i, align 1
  %conv3.i16.i = sext i8 %5 to i16
  %call.i17.i = tail call i16 @putchar(i16 noundef %conv3.i16.i) 
  %tobool1.not.i18.i = icmp eq i16 %dec.i14.i, 0
  br i1 %tobool1.not.i18.i, label %put_u.exit20.i, label %while.body.i19.i

put_u.exit20.i:                                   ; preds = %while.body.i19.i
  call void @llvm.lifetime.end.p0(i64 21, ptr nonnull %buf.i3.i) 
  br label %put_d.exit

put_d.exit:                                       ; preds = %put_u.exit.i, %put_u.exit20.i
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr 



